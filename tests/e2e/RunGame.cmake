# Runs one end-to-end case: CMD (a list) with its SCRIPT when given, expected EXIT code, optional OUTPUT
# regex, QUIET to refuse any warning or error line, a fresh DATA folder; AGAIN, when given, is a
# second script run afterwards on the same DATA folder, expected to pass.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(first ${CMD})
if(SCRIPT)
  list(APPEND first --script "${SCRIPT}")
endif()
execute_process(COMMAND ${first} --data-dir "${DATA}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${code}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT}\n--- output\n${out}\n--- errors\n${err}")
endif()
if(OUTPUT AND NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\"\n--- output\n${out}\n--- errors\n${err}")
endif()
if(QUIET AND "${out}${err}" MATCHES "\\[(warning|error)\\][^\n]*")
  message(FATAL_ERROR "a line at warning or error level: ${CMAKE_MATCH_0}\n--- output\n${out}\n--- errors\n${err}")
endif()
if(AGAIN)
  execute_process(COMMAND ${CMD} --script "${AGAIN}" --data-dir "${DATA}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${code}" STREQUAL "0")
    message(FATAL_ERROR "second run: exit code ${code}\n--- output\n${out}\n--- errors\n${err}")
  endif()
endif()
