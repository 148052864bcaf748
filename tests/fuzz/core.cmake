# The ini file and the settings file, in memory: any bytes must read, and what is read must
# write back the same (seeds in seeds/ini/ and seeds/settings/).
vd_fuzz(ini SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/IniFuzz.cpp LIBS core)
vd_fuzz(settings SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/SettingsFuzz.cpp LIBS core)
