# The force editor's screen on the maximum scenario under SDL's drawing-nowhere driver: the whole
# box with either left panel and the unit data panel redrawn within 10 ms.
if(TARGET editors)
  vd_bench(forceeditor_screen SOURCES ${CMAKE_SOURCE_DIR}/bench/ForceEditorScreenBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchGameScreen.cpp
           ${CMAKE_SOURCE_DIR}/bench/BenchScenario.cpp LIBS editors mapview files scenario_builder services_headless)
  target_compile_definitions(bench_forceeditor_screen PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_forceeditor_screen art_pictures equipment_database)
endif()
