# Speed of the toolkit in the window: presenting the largest back buffer, masked sprites through
# the toolkit's interface, a line of text, reading and masking a sheet.
if(TARGET gfx_window)
  vd_bench(gfx SOURCES ${CMAKE_SOURCE_DIR}/bench/GfxBench.cpp LIBS gfx_window)
endif()
