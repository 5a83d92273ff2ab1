# Runs one command and checks how it ended: its exit code and, if asked, its standard error.
#   cmake -DCOMMAND=prog|arg|... -DEXIT_CODE=N [-DSTDERR=regex] [-DSTDOUT=regex] [-DFRESH_DIR=dir] -P check_run.cmake
# Arguments are separated by '|' (a ';' would be split by add_test). FRESH_DIR is emptied first, so a
# test that writes the store starts from nothing on every run.
string(REPLACE "|" ";" command "${COMMAND}")
if(DEFINED FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "command: ${command}\nexit code: ${code}\nstdout:\n${out}\nstderr:\n${err}")
if(NOT code STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "expected exit code ${EXIT_CODE}\n${report}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "standard error does not match: ${STDERR}\n${report}")
endif()
if(DEFINED STDOUT AND NOT out MATCHES "${STDOUT}")
  message(FATAL_ERROR "standard output does not match: ${STDOUT}\n${report}")
endif()
