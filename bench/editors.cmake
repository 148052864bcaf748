# The editors' screens drawn in the window with the pictures the build drew: Set Events whole
# (goal 10 ms), Scenario Properties (goal 5 ms), a key in a full briefing field (goal 5 ms).
if(TARGET gfx_window)
  vd_bench(editors SOURCES ${CMAKE_SOURCE_DIR}/bench/EditorScreensBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchWindow.cpp LIBS editors services_headless)
  target_compile_definitions(bench_editors PRIVATE VD_ART_GRAPHICS_DIR="${VD_ART_GRAPHICS_DIR}")
  add_dependencies(bench_editors art_pictures)
endif()
