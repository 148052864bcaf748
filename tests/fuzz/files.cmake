# The scenario reader, one piece of a file of any version, layout and kind at a time: every piece
# must read and pass the load's checks with its links and texts within their tables.
# Seeds are in seeds/scenario/.
vd_fuzz(scenario SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/ScenarioFuzz.cpp LIBS files services_headless)
