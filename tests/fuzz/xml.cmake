vd_fuzz(xml SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/XmlFuzz.cpp LIBS xmlParser)
