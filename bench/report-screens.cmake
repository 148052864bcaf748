# The report screens' speed goals on the shipped maximum scenario under SDL's drawing-nowhere
# driver: the order of battle, the 200-line combat report and the planning panel on a crowded
# hex each drawn within 10 ms, one order-of-battle scroll step (list redrawn and shown) within
# 2 ms.
if(TARGET screens)
  vd_bench(report_screens SOURCES ${CMAKE_SOURCE_DIR}/bench/ReportScreensBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchGameScreen.cpp
           LIBS screens mapview files services_headless)
  target_compile_definitions(bench_report_screens PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_report_screens art_pictures sample_scenarios equipment_database)
endif()
