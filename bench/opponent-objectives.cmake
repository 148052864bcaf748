# The computer opponent's objective choosers for 100 units on the generated maximum scenario (part
# of the goal of one computer turn: 5 s for the maximum scenario).
vd_bench(opponent_objectives SOURCES ${CMAKE_SOURCE_DIR}/bench/OpponentObjectivesBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchScenario.cpp
         LIBS opponent scenario_builder services_headless)
