# The scenario picker's reading of a scenario header's briefing and title.
vd_fuzz(picker_briefing SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/PickerBriefingFuzz.cpp LIBS shell_rules)
# The shell's reader of outside bytes: the intro movies, opened from memory.
if(TARGET shell_movie_clip)
  vd_fuzz(movie SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/MovieFuzz.cpp LIBS shell_movie_clip)
endif()
# The about box's credits file.
vd_fuzz(credits SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/CreditsFuzz.cpp LIBS shell_about_records)
