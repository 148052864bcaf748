# The order-of-battle, events and map XML imports and the binary side files (.OOL, .MAL, .unt):
# any bytes must be read or refused cleanly (the binary files' tables straight from the input).
# Seed files are in seeds/<name>/.
vd_fuzz(oob_xml SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/OobXmlFuzz.cpp LIBS files services_headless)
vd_fuzz(events_xml SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/EventsXmlFuzz.cpp LIBS files services_headless)
vd_fuzz(map_xml SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/MapXmlFuzz.cpp LIBS files services_headless)
vd_fuzz(side_files SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/SideFilesFuzz.cpp LIBS files services_headless)
