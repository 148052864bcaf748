# The intro movie's pictures and the sound effects, on SDL's dummy drivers, with the clips and
# sounds the build made.
if(TARGET shell_media)
  vd_bench(shell_media SOURCES ${CMAKE_SOURCE_DIR}/bench/ShellMediaBench.cpp LIBS shell_media)
  target_compile_definitions(bench_shell_media PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
  add_dependencies(bench_shell_media intro_movies sounds)
endif()
