# The shell: the game mode's menu states set on the menu bar and the bar redrawn (goal <= 2 ms).
if(TARGET shell_feed)
  vd_bench(shell SOURCES ${CMAKE_SOURCE_DIR}/bench/ShellBench.cpp LIBS shell_feed services_headless)
endif()
