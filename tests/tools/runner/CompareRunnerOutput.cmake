# Runs the runner program and compares what it prints with the stored expectation:
#   cmake -DRUNNER=<program> -DEXPECTED=<file> -DACTUAL=<file> [-DSCENARIO=<file.sce> -DTURNS=<n>]
#         -P CompareRunnerOutput.cmake
# Without SCENARIO it plays the fixture for 10 turns.
if(DEFINED SCENARIO)
  set(game --scenario ${SCENARIO} --turns ${TURNS})
else()
  set(game --fixture --turns 10)
endif()
execute_process(COMMAND ${RUNNER} ${game} --norandom --digest
                OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the runner failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the runner's output ${ACTUAL} differs from ${EXPECTED}")
endif()
