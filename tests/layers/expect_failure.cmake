cmake_minimum_required(VERSION 3.25)

# Runs the layers' check on the tree TREE and fails unless the check fails
# with MESSAGE among its errors.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TREE} -P ${CHECK}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed ${TREE}")
endif()
string(FIND "${errors}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the check failed ${TREE} without \"${MESSAGE}\": ${errors}")
endif()
