# The force editor's restructuring commands on the generated maximum scenario (2,000 units a
# force, 400 formations): each command, undo snapshot included, within 10 ms.
vd_bench(forceeditor SOURCES ${CMAKE_SOURCE_DIR}/bench/ForceEditorBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchScenario.cpp LIBS editing scenario_builder services_headless)
