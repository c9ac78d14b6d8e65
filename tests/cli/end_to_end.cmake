# Runs the real pwedit-cli binary on the demo game in a fresh folder WORK:
#   cmake -DCLI=<path of pwedit-cli> -DWORK=<folder> -P end_to_end.cmake
# with -DEMULATOR=<program> for a binary built for another system (Wine).
# Fails with FATAL_ERROR at the first output or exit code that is wrong.

if(NOT CLI OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DCLI=<pwedit-cli> -DWORK=<folder> -P end_to_end.cmake")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# pwedit(<expected exit code> <arguments>...): runs the binary in WORK and
# leaves its output in OUT and ERR.
function(pwedit expected)
  execute_process(COMMAND ${EMULATOR} "${CLI}" ${ARGN}
                  WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE code
                  OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code STREQUAL "${expected}")
    message(FATAL_ERROR "pwedit-cli ${ARGN}: exit code ${code}, expected ${expected}\n"
                        "stdout: ${out}\nstderr: ${err}")
  endif()
  set(OUT "${out}" PARENT_SCOPE)
  set(ERR "${err}" PARENT_SCOPE)
endfunction()

# A successful change prints nothing at all.
function(expect_silent what)
  if(NOT OUT STREQUAL "" OR NOT ERR STREQUAL "")
    message(FATAL_ERROR "${what} printed: [${OUT}] [${ERR}]")
  endif()
endfunction()

# A failure prints one line beginning with "pwedit-cli: " on stderr only.
function(expect_failure_message what)
  if(NOT OUT STREQUAL "" OR NOT ERR MATCHES "^pwedit-cli: [^\n]*\n$")
    message(FATAL_ERROR "${what}: stdout [${OUT}] stderr [${ERR}]")
  endif()
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}: got [${actual}], expected [${expected}]")
  endif()
endfunction()

# Splits printed output into a list of its lines.
function(output_lines var text)
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The demo game, written once and refused the second time.
pwedit(0 demo game)
expect_silent("demo")
if(NOT EXISTS "${WORK}/game/saveslots.pw1")
  message(FATAL_ERROR "demo wrote no saveslots.pw1")
endif()
file(READ "${WORK}/game/saveslots.pw1" titlesBefore HEX)
pwedit(1 demo game)
expect_failure_message("second demo")
file(READ "${WORK}/game/saveslots.pw1" titlesAfter HEX)
expect_equal("saveslots.pw1 after the refused demo" "${titlesAfter}" "${titlesBefore}")

# The game folder, remembered in options.dat of the working folder.
pwedit(1 slots)
expect_failure_message("slots without options.dat")
pwedit(0 path set game)
expect_silent("path set")
pwedit(0 path)
expect_equal("path" "${OUT}" "game\n")

pwedit(0 slots)
output_lines(titles "${OUT}")
list(LENGTH titles titleCount)
expect_equal("number of slot titles" "${titleCount}" "4")
list(GET titles 1 title2)
list(GET titles 3 title4)
expect_equal("slot 2" "${title2}" "No Saved Game")
expect_equal("slot 4" "${title4}" "No Saved Game")

# The roster of slot 1, and of slot 3 whose folder is spelt in other case.
pwedit(0 roster list)
set(rosterBefore "${OUT}")
output_lines(names "${OUT}")
list(LENGTH names nameCount)
if(nameCount LESS 30)
  message(FATAL_ERROR "roster list gave ${nameCount} names")
endif()
list(FIND names "name" headerAt)
expect_equal("header record listed" "${headerAt}" "-1")
list(GET names 0 firstName)

pwedit(0 roster show "${firstName}")
output_lines(record "${OUT}")
list(LENGTH record recordLines)
expect_equal("lines of roster show" "${recordLines}" "19")
list(GET record 0 shownName)
expect_equal("name line of roster show" "${shownName}" "${firstName}")

pwedit(0 --slot 3 roster list)
if(OUT STREQUAL "" OR OUT STREQUAL rosterBefore)
  message(FATAL_ERROR "slot 3 roster list: [${OUT}]")
endif()

# A change, silent, then undone; the file keeps CR LF line ends.
pwedit(0 roster add)
expect_silent("roster add")
pwedit(0 roster list)
expect_equal("roster after add" "${OUT}" "${rosterBefore}Your Wrestler\n")
pwedit(0 roster delete "Your Wrestler")
expect_silent("roster delete")
pwedit(0 roster list)
expect_equal("roster after delete" "${OUT}" "${rosterBefore}")
file(READ "${WORK}/game/save1/Controlled/yourfed.pw1" rosterHex HEX)
string(REGEX MATCHALL "0d0a" crlf "${rosterHex}")
list(LENGTH crlf crlfCount)
math(EXPR rosterLines "(${nameCount} + 1) * 19")
expect_equal("CR LF line ends in the roster" "${crlfCount}" "${rosterLines}")

# The export of a wrestler lands in the working folder.
pwedit(0 export "${firstName}")
expect_silent("export")
file(STRINGS "${WORK}/${firstName}.pwe" exported)
list(LENGTH exported exportedLines)
expect_equal("lines of the export" "${exportedLines}" "19")

# The export previewed, imported into slot 3 (a conflict the second time),
# and the first wrestler moved down and back up, which leaves the roster as
# it was.
pwedit(0 preview "${firstName}.pwe")
# (execute_process hands CR LF on as LF; the bytes are checked in-process.)
string(FIND "${OUT}" "Name : ${firstName}\nDraw : " previewStart)
string(FIND "${OUT}" "\nEnt  : " previewEnt)
if(NOT previewStart EQUAL 0 OR previewEnt LESS 0)
  message(FATAL_ERROR "preview: [${OUT}]")
endif()
pwedit(0 --slot 3 import "${firstName}.pwe")
expect_silent("import")
pwedit(0 --slot 3 roster list)
output_lines(slot3Names "${OUT}")
list(GET slot3Names -1 importedName)
expect_equal("last name after the import" "${importedName}" "${firstName}")
pwedit(1 --slot 3 import "${firstName}.pwe")
expect_failure_message("import of a name already in the roster")
pwedit(0 --slot 3 import "${firstName}.pwe" --as "${firstName} II")
pwedit(0 --slot 3 roster list)
output_lines(slot3Names "${OUT}")
list(GET slot3Names -1 importedName)
expect_equal("name imported under --as" "${importedName}" "${firstName} II")
pwedit(0 move down "${firstName}")
expect_silent("move down")
pwedit(0 roster list)
output_lines(moved "${OUT}")
list(GET moved 1 secondName)
expect_equal("second name after move down" "${secondName}" "${firstName}")
pwedit(0 move up "${firstName}")
pwedit(0 move up "${firstName}")
expect_silent("move up at the top")
pwedit(0 roster list)
expect_equal("roster after moving back" "${OUT}" "${rosterBefore}")
pwedit(1 move up "Nobody Of That Name")
expect_failure_message("move of a missing name")

# The first ECW wrestler into the roster for three years, and back to ECW.
pwedit(0 background list ecw)
output_lines(ecwNames "${OUT}")
list(GET ecwNames 0 ecwName)
pwedit(0 trade ecw yourfed "${ecwName}" --years 3)
expect_silent("trade into the roster")
pwedit(0 roster list)
output_lines(withHim "${OUT}")
list(GET withHim -1 arrivedName)
expect_equal("the arrival ends the roster" "${arrivedName}" "${ecwName}")
pwedit(0 trade yourfed ecw "${ecwName}")
expect_silent("trade back to ECW")
pwedit(0 background list ecw)
output_lines(ecwAfter "${OUT}")
list(GET ecwAfter -1 returnedName)
expect_equal("back in ECW, last" "${returnedName}" "${ecwName}")
pwedit(1 trade ecw yourfed "Nobody Of That Name")
expect_failure_message("trade of a missing name")

# Failures exit with 1, usage errors with 2.
pwedit(1 roster show "Nobody Of That Name")
expect_failure_message("roster show of a missing name")
pwedit(1 --slot 2 roster list)
expect_failure_message("roster list of an empty slot")
pwedit(2 roster show)
pwedit(2 background list wwf)
pwedit(2 --slot 5 roster list)
pwedit(0 --help)
if(NOT OUT MATCHES "roster" OR NOT OUT MATCHES "demo")
  message(FATAL_ERROR "--help: ${OUT}")
endif()

message(STATUS "pwedit-cli end to end: all checks passed")
