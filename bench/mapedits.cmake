# The scenario editor's map edits on the largest map: the fill flood over an empty 300 x 300 map
# (goal 20 ms), the shift of the whole map for a top or left margin (goal 10 ms), and a blob click
# with its joints.
vd_bench(mapedits SOURCES ${CMAKE_SOURCE_DIR}/bench/MapEditsBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchScenario.cpp LIBS editing scenario_builder services_headless)
