# The scenario reader: any bytes loaded as each kind of file must load or fail cleanly.
# Seed files are in seeds/scenario/.
vd_fuzz(scenario SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/ScenarioFuzz.cpp LIBS files services_headless)
