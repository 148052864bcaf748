# The window layer's reader of outside bytes: BMP pixel rows into surfaces.
if(TARGET platform_sdl)
  vd_fuzz(bmp_rows SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/BmpRowsFuzz.cpp LIBS platform_sdl)
endif()
