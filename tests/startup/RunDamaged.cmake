# Runs the program on damaged resources: it must end by itself, report the
# damage on the standard error stream, and exit with the failed-start status.
#   -DPROGRAM=... -DEXPECTED_STATUS=... -DEXPECTED_MESSAGE=<regular expression>
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 30)
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status '${status}', expected ${EXPECTED_STATUS}; standard error:\n${errors}")
endif()
if(NOT errors MATCHES "${EXPECTED_MESSAGE}")
  message(FATAL_ERROR "standard error does not report '${EXPECTED_MESSAGE}':\n${errors}")
endif()
