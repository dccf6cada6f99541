# Included by the end-to-end runners. Under the sanitizers a report halts the game, and some runs
# are expected to exit 1 or 2 anyway: a report in a run's errors fails the test whatever the code.
function(gh_refuse_sanitizer_report err)
  if("${err}" MATCHES "[^\n]*(: runtime error: |ERROR: AddressSanitizer|ERROR: LeakSanitizer)[^\n]*")
    message(FATAL_ERROR "a sanitizer report: ${CMAKE_MATCH_0}\n--- errors\n${err}")
  endif()
endfunction()
