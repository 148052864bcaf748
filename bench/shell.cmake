# The shell: the game mode's menu states set on the menu bar and the bar redrawn (goal <= 2 ms), and
# the picker's listing of 999 scenario files (goal <= 300 ms).
if(TARGET shell_feed)
  vd_bench(shell SOURCES ${CMAKE_SOURCE_DIR}/bench/ShellBench.cpp LIBS shell_feed services_headless)
  target_compile_definitions(bench_shell PRIVATE VD_SAMPLE_FOLDER="${VD_DATA_FOLDER}")
  if(TARGET sample_scenarios)
    add_dependencies(bench_shell sample_scenarios)
  endif()
endif()
# The start to the drawn title screen without the intro (goal <= 1 s).
if(TARGET shell_window)
  vd_bench(shell_start SOURCES ${CMAKE_SOURCE_DIR}/bench/ShellStartBench.cpp LIBS shell_window services_headless)
  target_compile_definitions(bench_shell_start PRIVATE VD_ART_GRAPHICS_DIR="${VD_ART_GRAPHICS_DIR}")
  add_dependencies(bench_shell_start art_pictures)
endif()
