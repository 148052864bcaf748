# The briefings' and the small reports' speed goals on the shipped maximum scenario under SDL's
# drawing-nowhere driver: the situation, air and weather briefings (the weather's map of 90,000
# hexes among them), Set Environment, the inventory, the theater options, the recent and the
# expected reinforcements, the news summary with its list full and the scenario briefing, each
# drawn and shown within 10 ms.
if(TARGET screens)
  vd_bench(briefing_screens SOURCES ${CMAKE_SOURCE_DIR}/bench/BriefingScreensBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchGameScreen.cpp
           LIBS screens mapview files services_headless)
  target_compile_definitions(bench_briefing_screens PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_briefing_screens art_pictures sample_scenarios equipment_database)
endif()
