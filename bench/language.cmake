# The language library: language.lang read and the text table filled (goal <= 10 ms), and a whole
# switch with the menu built and the fonts and cursors taken again (goal <= 50 ms).
if(TARGET platform_sdl)
  vd_bench(language SOURCES ${CMAKE_SOURCE_DIR}/bench/LanguageBench.cpp LIBS core services_headless platform_sdl)
  target_compile_definitions(bench_language PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_language language_files)
endif()
