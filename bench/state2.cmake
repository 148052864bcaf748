# Auto ownership over the full map with 4,000 units, the weather of every zone and hex, and the
# strength sums of all units.
vd_bench(ownership SOURCES ${CMAKE_SOURCE_DIR}/bench/OwnershipBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchMap.cpp LIBS editing services_headless)
