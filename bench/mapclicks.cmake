# The map clicks' screen goals on the maximum scenario under SDL's drawing-nowhere driver: an
# editor blob click with its joints, the 5 x 5 redraw and the presentation within 16 ms, and a
# hover pass over the map without route drawing within 2 ms.
if(TARGET mapview)
  vd_bench(mapclicks SOURCES ${CMAKE_SOURCE_DIR}/bench/MapClicksBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchGameScreen.cpp ${CMAKE_SOURCE_DIR}/bench/BenchScenario.cpp
           LIBS mapview files scenario_builder services_headless)
  target_compile_definitions(bench_mapclicks PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_mapclicks art_pictures sample_scenarios equipment_database)
endif()
