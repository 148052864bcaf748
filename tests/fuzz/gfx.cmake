# The toolkit's readers of outside bytes: .bmp files, the fonts and colours file, and the cursors
# a language library brings.
if(TARGET gfx_window)
  vd_fuzz(bmp_file SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/BmpFileFuzz.cpp LIBS gfx_window)
  vd_fuzz(font_settings SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/FontSettingsFuzz.cpp LIBS gfx_window services_headless)
  vd_fuzz(cursor SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/CursorFuzz.cpp LIBS gfx_window)
endif()
