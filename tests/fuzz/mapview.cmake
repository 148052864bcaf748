# The map view draws hex records and unit records as a scenario file gives them.
if(TARGET mapview)
  vd_fuzz(map_view SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/MapViewFuzz.cpp LIBS mapview gfx_headless services_headless)
endif()
