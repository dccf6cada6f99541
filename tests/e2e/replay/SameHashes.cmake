# GAME, RUN (the run's own options, a list), WORK, EVERY (frames between hashes). Runs the game
# twice with one seed and once with another, then plays the first run's recording back: the
# hashes printed every EVERY frames, and the exit codes, must agree where they should, and the
# other seed must end on another hash.
include(${CMAKE_CURRENT_LIST_DIR}/../SanitizerReport.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/a" "${WORK}/b" "${WORK}/c")

function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE err)
  gh_refuse_sanitizer_report("${err}")
  if(NOT code MATCHES "^[01]$")
    message(FATAL_ERROR "${ARGN}\nexit ${code}\n${text}\n${err}")
  endif()
  string(REGEX MATCHALL "state-hash [a-z]+ [0-9]+ [0-9a-f]+" hashes "${text}")
  list(LENGTH hashes n)
  if(n LESS 10)
    message(FATAL_ERROR "only ${n} hashes from ${ARGN}:\n${text}\n${err}")
  endif()
  set(${out} "exit ${code};${hashes}" PARENT_SCOPE)
endfunction()

run(first ${GAME} --headless --data-dir ${WORK}/a ${RUN} --record ${WORK}/run.replay --state-hash ${EVERY})
run(again ${GAME} --headless --data-dir ${WORK}/b ${RUN} --state-hash ${EVERY})
run(played ${GAME} --headless --replay ${WORK}/run.replay --state-hash ${EVERY})
run(seeded ${GAME} --headless --data-dir ${WORK}/c --seed 2 ${RUN} --state-hash ${EVERY})

if(NOT first STREQUAL again)
  message(FATAL_ERROR "the same input and seed gave other hashes:\n${first}\n---\n${again}")
endif()
# A replay ends with the frames it recorded; its exit code is its own.
list(REMOVE_AT first 0)
list(REMOVE_AT played 0)
if(NOT first STREQUAL played)
  message(FATAL_ERROR "the replay gave other hashes than the run it recorded:\n${first}\n---\n${played}")
endif()
list(GET first -1 last)
list(GET seeded -1 seededLast)
if(last STREQUAL seededLast)
  message(FATAL_ERROR "another seed gave the same hash: ${last}")
endif()
