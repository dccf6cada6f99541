# GAME, DATA. A headless run with neither --frames nor a script goes on until it is stopped: it
# says so once, at its start. The test stops it after a few seconds of frames.
include(${CMAKE_CURRENT_LIST_DIR}/../SanitizerReport.cmake)
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND ${GAME} --headless --data-dir "${DATA}" TIMEOUT 5
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
gh_refuse_sanitizer_report("${err}")
string(REGEX MATCHALL "runs until it is stopped" said "${out}${err}")
list(LENGTH said times)
if(NOT times EQUAL 1)
  message(FATAL_ERROR "said it runs until it is stopped ${times} times (exit ${code})\n--- output\n${out}\n--- errors\n${err}")
endif()
