# The map view's speed goals on the maximum scenario under SDL's drawing-nowhere driver: a whole
# redraw of the 1152 x 864 screen's map area at every view size within 3 ms, one scroll step with
# its presentation within 16 ms. It also leaves a picture of each sample scenario's main screen
# at each view size under the build folder's screens folder, for the eye.
if(TARGET mapview)
  vd_bench(mapview SOURCES ${CMAKE_SOURCE_DIR}/bench/MapViewBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchGameScreen.cpp ${CMAKE_SOURCE_DIR}/bench/BenchScenario.cpp
           LIBS mapview files scenario_builder services_headless)
  target_compile_definitions(bench_mapview PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_mapview art_pictures sample_scenarios equipment_database)
endif()
