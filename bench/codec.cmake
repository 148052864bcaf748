# Speed of the codec: packing and unpacking 1 MB of mixed data and of text at every window
# size. Debian's libdynamite (libdynamite-dev) decodes the same streams as a reference, and
# zlib's deflate at level 6 gives a size to compare with, when they are installed.
vd_bench(codec SOURCES ${CMAKE_SOURCE_DIR}/bench/CodecBench.cpp LIBS codec)
find_path(DYNAMITE_INCLUDE_DIR libdynamite.h)
find_library(DYNAMITE_LIBRARY dynamite)
if(DYNAMITE_INCLUDE_DIR AND DYNAMITE_LIBRARY)
  target_include_directories(bench_codec PRIVATE ${DYNAMITE_INCLUDE_DIR})
  target_link_libraries(bench_codec PRIVATE ${DYNAMITE_LIBRARY})
  target_compile_definitions(bench_codec PRIVATE VD_HAVE_DYNAMITE=1)
endif()
find_package(ZLIB)
if(ZLIB_FOUND)
  target_link_libraries(bench_codec PRIVATE ZLIB::ZLIB)
  target_compile_definitions(bench_codec PRIVATE VD_HAVE_ZLIB=1)
endif()
