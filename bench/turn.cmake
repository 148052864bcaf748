# Turn processing on the largest tables: the supply flood of both forces (goal 50 ms), the whole
# supply step with the unit intake, and the fog of war recompute with 4,000 units (goal 20 ms).
vd_bench(turn SOURCES ${CMAKE_SOURCE_DIR}/bench/TurnBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchMap.cpp LIBS turn services_headless)
