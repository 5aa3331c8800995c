# selfplay_check.cmake -- a short raimei-selfplay run for the test suite:
# every match ends with no invariant broken, and the same seed prints the
# same lines twice.
#   cmake -DSELFPLAY=<program> -DMATCHES=N -DSEED=S [-DABILITIES=ON] -P selfplay_check.cmake
set(args --matches ${MATCHES} --seed ${SEED})
if(ABILITIES)
  list(APPEND args --abilities)
endif()
foreach(run first second)
  execute_process(COMMAND ${SELFPLAY} ${args}
                  RESULT_VARIABLE status_${run} OUTPUT_VARIABLE out_${run} ERROR_VARIABLE err_${run})
  if(NOT status_${run} EQUAL 0)
    message(FATAL_ERROR "raimei-selfplay ${args} exited with ${status_${run}}:\n${out_${run}}\n${err_${run}}")
  endif()
endforeach()
if(NOT out_first STREQUAL out_second)
  message(FATAL_ERROR "the same seed gave different lines:\n${out_first}\n---\n${out_second}")
endif()
string(REGEX MATCHALL "\"match\":" lines "${out_first}")
list(LENGTH lines count)
if(NOT count EQUAL MATCHES)
  message(FATAL_ERROR "${count} match lines, not ${MATCHES}:\n${out_first}")
endif()
if(NOT out_first MATCHES "\"summary\":true[^\n]*\"broken\":0,")
  message(FATAL_ERROR "no clean summary line:\n${out_first}")
endif()
message(STATUS "${err_first}")
