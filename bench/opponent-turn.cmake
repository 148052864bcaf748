# One whole computer move of one force on the shipped medium and maximum scenarios, as a player's
# program runs it (the goals: 0.5 s for the medium scenario, 5 s for the maximum one, one core).
vd_bench(opponent_turn SOURCES ${CMAKE_SOURCE_DIR}/bench/OpponentTurnBench.cpp LIBS runner_core)
target_compile_definitions(bench_opponent_turn PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
add_dependencies(bench_opponent_turn sample_scenarios)
