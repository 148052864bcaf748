# The computer's moves on the shipped medium and maximum scenarios, as a player's program runs them,
# and the maximum scenario's game start (the goals are in the source).
vd_bench(opponent_turn SOURCES ${CMAKE_SOURCE_DIR}/bench/OpponentTurnBench.cpp LIBS runner_core)
target_compile_definitions(bench_opponent_turn PRIVATE VD_DATA_FOLDER="${VD_DATA_FOLDER}")
add_dependencies(bench_opponent_turn sample_scenarios)
