# GAME, ASSETS, SCRIPT (a run to record), WORK. Records the run, then plays the recording back
# as it is and changed in the ways a shared file may be: each playback must end with the exit
# code and say what the case expects.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

# play(NAME EXIT REGEX [QUIET] ARGS ...): runs the game, which must exit EXIT with output matching
# REGEX; QUIET: with no line at warning or error level.
function(play name exit regex)
  cmake_parse_arguments(P "QUIET" "" "ARGS" ${ARGN})
  execute_process(COMMAND ${GAME} --headless ${P_ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 120)
  if(NOT "${code}" STREQUAL "${exit}" OR NOT "${out}${err}" MATCHES "${regex}")
    message(FATAL_ERROR "${name}: exit ${code} (expected ${exit}), output expected to match \"${regex}\":\n${out}\n${err}")
  endif()
  if(P_QUIET AND "${err}" MATCHES "\\[(warning|error)\\][^\n]*")
    message(FATAL_ERROR "${name}: ${CMAKE_MATCH_0}\n${err}")
  endif()
endfunction()

# variant(NAME FROM TO): the recording with the first match of regex FROM replaced by TO.
function(variant name from to)
  file(READ "${WORK}/run.replay" text)
  string(REGEX REPLACE "${from}" "${to}" changed "${text}")
  if(changed STREQUAL text)
    message(FATAL_ERROR "${name}: \"${from}\" is not in the recording:\n${text}")
  endif()
  file(WRITE "${WORK}/${name}.replay" "${changed}")
endfunction()

play(record 0 "grimhaul: .* frames" ARGS --data-dir "${WORK}/data" --script "${SCRIPT}" --record "${WORK}/run.replay")
file(READ "${WORK}/run.replay" recorded)
if(NOT recorded MATCHES "^grimhaul-replay 2\nversion \"[^\"]+\"\ndata [0-9a-f]+\n.*script \"pref set totalcoins 77\"\nend [0-9a-f]+\n$")
  message(FATAL_ERROR "the recording lacks its version, data or end:\n${recorded}")
endif()

# As recorded: no warning, and the end state agrees.
play(as_recorded 0 "grimhaul: .* frames" QUIET ARGS --replay "${WORK}/run.replay")

# Windows line endings read the same.
string(REPLACE "\n" "\r\n" crlf "${recorded}")
file(WRITE "${WORK}/crlf.replay" "${crlf}")
play(crlf 0 "grimhaul: .* frames" QUIET ARGS --replay "${WORK}/crlf.replay")

# The end state another run would give: it played differently, exit 1.
variant(other_end "\nend [0-9a-f]+\n$" "\nend 0123456789abcdef\n")
play(other_end 1 "the run ends in state [0-9a-f]+, the recording in 0123456789abcdef" ARGS --replay "${WORK}/other_end.replay")

# Another build's or other data's recording says so, and plays on to its checked end.
variant(other_version "\nversion \"[^\"]+\"" "\nversion \"0.0.1\"")
play(other_version 0 "made by grimhaul 0.0.1, this is [^:]+: it may play differently" ARGS --replay "${WORK}/other_version.replay")
file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
file(APPEND "${WORK}/assets/build.json" "\n")
play(other_data 0 "made on other scene data than .*assets: it may play differently"
     ARGS --replay "${WORK}/run.replay" --assets "${WORK}/assets")

# An old recording, without version, data or end: it plays, unchecked, and says so.
string(REGEX REPLACE "^grimhaul-replay 2\nversion \"[^\"]+\"\ndata [0-9a-f]+\n" "grimhaul-replay 1\n" old "${recorded}")
string(REGEX REPLACE "script \"pref set totalcoins 77\"\nend [0-9a-f]+\n$" "" old "${old}")
file(WRITE "${WORK}/old.replay" "${old}")
play(old 0 "an old recording, without the game's version, its data or its end state: it plays unchecked"
     ARGS --replay "${WORK}/old.replay")

# Only what the recorder writes: a line that would write a file is refused, and nothing is written.
variant(screenshot "\nframes " "\nscript \"screenshot ${WORK}/shot.png\"\nframes ")
play(screenshot 2 "screenshot.replay: line [0-9]+: not a script line a recording keeps" ARGS --replay "${WORK}/screenshot.replay")
if(EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "a recording wrote ${WORK}/shot.png")
endif()

# Counts past any recording are refused before anything is made of them.
variant(many_frames "\nframes [0-9]+ " "\nframes 1000000000000 ")
play(many_frames 2 "many_frames.replay: line [0-9]+: bad frames line" ARGS --replay "${WORK}/many_frames.replay")
variant(long_frame "\nframes ([0-9]+) [0-9]+ " "\nframes \\1 1000000000000000 ")
play(long_frame 2 "long_frame.replay: line [0-9]+: bad frames line" ARGS --replay "${WORK}/long_frame.replay")

# A recording that cannot be written is said at the start, not after a whole run.
file(WRITE "${WORK}/a-file" "")
foreach(target "${WORK}/missing/run.replay" "${WORK}/a-file/run.replay" "${WORK}/data")
  play(record_nowhere 2 "cannot write the replay ${target}" ARGS --data-dir "${WORK}/data" --frames 100000000 --record "${target}")
endforeach()
