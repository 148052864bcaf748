# The report screens' figures and lists on the shipped maximum scenario: the situation and air
# briefings' sums over hexes and units, the order of battle's 2,000-row list, the air units, the
# inventory's counts and the weather briefing's layout (goal: each within 10 ms, so that every
# screen draws within its budget).
vd_bench(reports SOURCES ${CMAKE_SOURCE_DIR}/bench/ReportsBench.cpp LIBS runner_core)
target_compile_definitions(bench_reports PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
add_dependencies(bench_reports sample_scenarios)
