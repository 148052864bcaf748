# The Set Events screen's rules on a full table: sorting 999 events in use with links, event
# numbers in effects and 4,000 units arriving by event (goal 1 ms).
vd_bench(event_editor SOURCES ${CMAKE_SOURCE_DIR}/bench/EventEditorBench.cpp LIBS turn services_headless)
