vd_fuzz(ini SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/IniFuzz.cpp LIBS core)
vd_fuzz(settings SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/SettingsFuzz.cpp LIBS core)
