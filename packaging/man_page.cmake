# Writes the man page of pwedit-cli from its own help:
#   cmake -DCLI=<pwedit-cli> -DVERSION=<version> -DOUT=<pwedit-cli.1> -P man_page.cmake
# The page holds the program's --help and the --help of every command and
# of every command inside one, so it never says other than the program.

if(NOT CLI OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DCLI=<pwedit-cli> -DVERSION=<v> -DOUT=<file> -P man_page.cmake")
endif()

function(help_of var)
  execute_process(COMMAND "${CLI}" ${ARGN} --help
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "pwedit-cli ${ARGN} --help: exit code ${code}: ${err}")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The names listed under "Subcommands:" in a help text.
function(commands_in var text)
  set(names "")
  set(listing OFF)
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    if(line STREQUAL "Subcommands:")
      set(listing ON)
    elseif(listing AND line MATCHES "^  ([a-z][a-z0-9-]*)( |$)")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(listing AND NOT line MATCHES "^ ")
      set(listing OFF)
    endif()
  endforeach()
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

# Text as roff shows it unchanged in a no-fill block: backslashes escaped,
# a line that begins with a dot or an apostrophe kept from being a request.
function(roff var text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${var} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

help_of(top)
roff(topBlock "${top}")
set(page ".TH PWEDIT\\-CLI 1 \"\" \"pwedit ${VERSION}\" \"User Commands\"
.SH NAME
pwedit\\-cli \\- edit the saved games of Promotion Wars from the command line
.SH SYNOPSIS
.B pwedit\\-cli
[\\fB\\-C\\fR \\fIDIR\\fR] [\\fB\\-\\-slot\\fR \\fIN\\fR] \\fICOMMAND\\fR [\\fIARG\\fR...]
.SH DESCRIPTION
pwedit\\-cli does from the command line what the windows of the desktop editor
\\fBpwedit\\fR do. It reads the game folder from options.dat in the working folder
(\\fB\\-C\\fR, else the current folder) and works on save slot \\fIN\\fR (1 to 4, default 1).
A listing prints one entry per line with the stored bytes unchanged; nothing is
printed after a successful change.
.PP
${topBlock}.SH COMMANDS
")

commands_in(commands "${top}")
foreach(command IN LISTS commands)
  help_of(text ${command})
  roff(block "${text}")
  string(APPEND page ".SS ${command}\n${block}")
  commands_in(inner "${text}")
  foreach(sub IN LISTS inner)
    help_of(subText ${command} ${sub})
    roff(subBlock "${subText}")
    string(APPEND page ".SS \"${command} ${sub}\"\n${subBlock}")
  endforeach()
endforeach()

string(APPEND page ".SH FILES
.TP
.I options.dat
in the working folder: line 1 the game folder, lines 2 to 6 the HTML report's settings.
.TP
.I alterego.dat
in the working folder: the alter egos.
.TP
.I arrange.tmp
in the working folder: the order of the HTML report's sections.
.TP
.IR NAME .pwe
in the working folder: a wrestler written by \\fBexport\\fR.
.SH EXIT STATUS
0 on success; 1 when the command failed, with one line beginning with
\"pwedit\\-cli: \" on standard error; 2 for a usage error, with the usage.
")
file(WRITE "${OUT}" "${page}")
