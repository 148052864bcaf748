# Speed of the hex geometry on a 300 x 300 map: 10^6 random HexDistance calls and the neighbour
# walk over every hex.
vd_bench(state SOURCES ${CMAKE_SOURCE_DIR}/bench/StateBench.cpp LIBS state)
