# The scenario picker's reading of a scenario header's briefing and title.
vd_fuzz(picker_briefing SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/PickerBriefingFuzz.cpp LIBS shell_rules)
