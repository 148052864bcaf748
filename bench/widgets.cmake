# Speed of the widgets with the pictures the build drew: a message box, an entry box and the
# largest panel drawn and presented (goal: 2 ms each), and the sheets of a sample scenario loaded
# (goal: 300 ms).
if(TARGET gfx_window)
  vd_bench(widgets SOURCES ${CMAKE_SOURCE_DIR}/bench/WidgetsBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchWindow.cpp LIBS gfx_window runner_core)
  target_compile_definitions(bench_widgets PRIVATE VD_ART_GRAPHICS_DIR="${VD_ART_GRAPHICS_DIR}"
                             VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_widgets art_pictures sample_scenarios)
endif()
