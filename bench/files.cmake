# Load and save of the largest scenario the tables hold (300 x 300 hexes, 4,000 units, 999
# events), compression included. Goals: load <= 150 ms, save <= 300 ms.
vd_bench(files SOURCES ${CMAKE_SOURCE_DIR}/bench/FilesBench.cpp LIBS files services_headless)
