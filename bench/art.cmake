# Speed of the art tool: every family drawn and encoded, as the build runs it (goal: the whole
# run, terrain families included, within 60 s).
vd_bench(art SOURCES ${CMAKE_SOURCE_DIR}/bench/ArtBench.cpp LIBS art)
