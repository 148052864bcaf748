# The toolkit's readers of outside bytes: .bmp files, and the fonts and colours file.
if(TARGET gfx_window)
  vd_fuzz(bmp_file SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/BmpFileFuzz.cpp LIBS gfx_window)
  vd_fuzz(font_settings SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/FontSettingsFuzz.cpp LIBS gfx_window services_headless)
endif()
