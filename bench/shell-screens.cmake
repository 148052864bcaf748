# The playback viewer: a rewind on the maximum shipped scenario (goal <= 30 ms) and the viewer's
# loop waiting and playing (goal <= 2 % of a core, read in a real window under a display: see the
# program's first lines).
if(TARGET shell_screens)
  vd_bench(shell_screens SOURCES ${CMAKE_SOURCE_DIR}/bench/ShellScreensBench.cpp LIBS shell_screens runner_core)
  target_compile_definitions(bench_shell_screens PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_shell_screens sample_scenarios)
endif()
