find_library(PUGIXML_LIBRARY pugixml REQUIRED)
vd_bench(xml SOURCES ${CMAKE_SOURCE_DIR}/bench/XmlBench.cpp LIBS xmlParser ${PUGIXML_LIBRARY})
