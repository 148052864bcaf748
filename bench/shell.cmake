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
# The peak memory with "Long Frontier" in play (goal <= 300 MB), printed as the counter peak_MB.
if(TARGET gfx_window AND TARGET mapview)
  vd_bench(shell_memory SOURCES ${CMAKE_SOURCE_DIR}/bench/ShellMemoryBench.cpp
           LIBS mapview files turn gfx_window services_headless)
  target_compile_definitions(bench_shell_memory PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_shell_memory art_pictures sample_scenarios equipment_database)
endif()
# The windowed program started as a player starts it, under an X server (run it under
# tests/e2e/own-display): to the title (goal: 0.5 s of CPU) and with "Long Frontier" named on the
# command line until it waits for input (goal: 1.5 s wall).
if(TARGET vardane3)
  vd_bench(window_open SOURCES ${CMAKE_SOURCE_DIR}/bench/WindowOpenBench.cpp LIBS)
  target_compile_definitions(bench_window_open PRIVATE VD_PROGRAM_FOLDER="${VD_PROGRAM_FOLDER}"
                             VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_window_open vardane3 art_pictures sample_scenarios equipment_database)
endif()
