# GAME, WORK, LEVELS. Plays the first LEVELS levels of the campaign twice, the second time with
# the allocator handing freed blocks back in another order: the game may not read where things
# sit in memory, so every state hash must agree.
include(${CMAKE_CURRENT_LIST_DIR}/../SanitizerReport.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/a" "${WORK}/b")

function(play out data)
  execute_process(COMMAND ${ARGN} ${GAME} --headless --campaign ${LEVELS} --seed 1 --state-hash 300 --data-dir ${data}
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE err)
  gh_refuse_sanitizer_report("${err}")
  string(REGEX MATCHALL "state-hash [a-z]+ [0-9]+ [0-9a-f]+" hashes "${text}")
  list(LENGTH hashes n)
  if(NOT code EQUAL 0 OR n LESS 100)
    message(FATAL_ERROR "exit ${code}, ${n} hashes\n${text}\n${err}")
  endif()
  set(${out} "${hashes}" PARENT_SCOPE)
endfunction()

play(usual "${WORK}/a")
play(reordered "${WORK}/b" ${CMAKE_COMMAND} -E env GLIBC_TUNABLES=glibc.malloc.tcache_count=0)
if(NOT usual STREQUAL reordered)
  # The first hash apart says where.
  foreach(a b IN ZIP_LISTS usual reordered)
    if(NOT "${a}" STREQUAL "${b}")
      message(FATAL_ERROR "another heap order played another game from: ${a} / ${b}")
    endif()
  endforeach()
endif()
