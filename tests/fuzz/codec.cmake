# The codec's fuzz target: any bytes through Explode, and any bytes through Implode and back.
# Seed streams are in seeds/explode/.
vd_fuzz(explode SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/ExplodeFuzz.cpp LIBS codec)
