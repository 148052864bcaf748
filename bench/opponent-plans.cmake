# The computer opponent's air staff and assault planning on the generated maximum scenario: the
# air missions with their strike searches, the concentration of the force's assaults and the
# secondary-force assaults (parts of the goal of one computer turn: 5 s for the maximum scenario).
vd_bench(opponent_plans SOURCES ${CMAKE_SOURCE_DIR}/bench/OpponentPlansBench.cpp ${CMAKE_SOURCE_DIR}/bench/BenchScenario.cpp
         LIBS opponent scenario_builder services_headless)
