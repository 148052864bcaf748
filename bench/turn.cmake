# Turn processing on the largest tables: the supply flood of both forces (goal 50 ms), the whole
# supply step with the unit intake, the fog of war recompute with 4,000 units (goal 20 ms), and
# "no land path" into a lake (goal 1 us, beside the search it spares) with the labelling it needs.
vd_bench(turn SOURCES ${CMAKE_SOURCE_DIR}/bench/TurnBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchMap.cpp LIBS turn services_headless)
