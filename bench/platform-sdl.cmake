# Speed of the window layer on SDL's dummy video driver: presenting the largest back buffer, the
# masked sprite blits the map view rests on, and a line of text.
if(TARGET platform_sdl)
  vd_bench(platform_sdl SOURCES ${CMAKE_SOURCE_DIR}/bench/PlatformSdlBench.cpp LIBS platform_sdl)
endif()
