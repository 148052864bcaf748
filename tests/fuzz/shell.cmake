# The shell's reader of outside bytes: the intro movies, opened from memory.
if(TARGET shell_movie_clip)
  vd_fuzz(movie SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/MovieFuzz.cpp LIBS shell_movie_clip)
endif()
