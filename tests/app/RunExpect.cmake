# Runs EXE with ARGS and checks its exit code and, when given, that its output
# contains EXPECT_OUTPUT.
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE ";" " " shown "${args}")
execute_process(COMMAND ${EXE} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${rc}" STREQUAL "${EXPECT_RC}")
  message(FATAL_ERROR "dwellory ${shown}\nexited ${rc}, expected ${EXPECT_RC}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${EXPECT_OUTPUT}" STREQUAL "")
  string(FIND "${out}${err}" "${EXPECT_OUTPUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "dwellory ${shown}\noutput lacks '${EXPECT_OUTPUT}'\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endif()
