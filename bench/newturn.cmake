# The new-turn driver on the generated maximum scenario (goal 200 ms).
vd_bench(newturn SOURCES ${CMAKE_SOURCE_DIR}/bench/NewTurnBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchScenario.cpp LIBS turn scenario_builder services_headless)
