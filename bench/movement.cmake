# Movement on the largest map: a unit's route corner to corner (goal 20 ms) and over 30 hexes
# (goal 1 ms), a computer-played unit's route to a hex it can never reach (goal 0.1 ms, beside the
# search it spares), the reachability of a mechanized unit's full allowance, the land path search
# and the hex entry cost.
vd_bench(movement SOURCES ${CMAKE_SOURCE_DIR}/bench/MovementBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchMap.cpp LIBS movement services_headless)
