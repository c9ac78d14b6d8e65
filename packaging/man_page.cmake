# Writes the man page of pwedit-cli from its own help:
#   cmake -DCLI=<pwedit-cli> -DVERSION=<version> -DDATE=<YYYY-MM-DD> -DOUT=<pwedit-cli.1>
#         -P man_page.cmake
# The page holds the program's --help and the --help of every command and
# of every command inside one, so it never says other than the program.

cmake_minimum_required(VERSION 3.25)

if(NOT CLI OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DCLI=<pwedit-cli> -DVERSION=<v> -DOUT=<file> -P man_page.cmake")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/help_tree.cmake)

# A help line folded at blanks to at most 78 columns, each further part
# indented as far as the text it continues (an option's description).
function(fold var line)
  set(folded "")
  string(REGEX MATCH "^ *[^ ]*( [^ ]+)*  +" lead "${line}")
  string(LENGTH "${lead}" indent)
  if(indent GREATER 40 OR indent EQUAL 0)
    set(indent 4)
  endif()
  string(REPEAT " " ${indent} pad)
  while(TRUE)
    string(LENGTH "${line}" length)
    if(length LESS_EQUAL 78)
      break()
    endif()
    string(SUBSTRING "${line}" 0 79 head)
    string(FIND "${head}" " " cut REVERSE)
    if(cut LESS_EQUAL indent)
      break()
    endif()
    string(SUBSTRING "${line}" 0 ${cut} part)
    math(EXPR rest "${cut} + 1")
    string(SUBSTRING "${line}" ${rest} -1 line)
    string(APPEND folded "${part}\n")
    set(line "${pad}${line}")
  endwhile()
  set(${var} "${folded}${line}" PARENT_SCOPE)
endfunction()

# Text as roff shows it unchanged in a no-fill block: lines folded to the
# page's width, backslashes escaped, a line that begins with a dot or an
# apostrophe kept from being a request.
function(roff var text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(text "")
  foreach(line IN LISTS lines)
    fold(line "${line}")
    string(APPEND text "${line}\n")
  endforeach()
  string(REPLACE "\\;" ";" text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${var} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

help_of(top)
roff(topBlock "${top}")
set(page ".TH PWEDIT\\-CLI 1 \"${DATE}\" \"pwedit ${VERSION}\" \"User Commands\"
.SH NAME
pwedit\\-cli \\- edit the saved games of Promotion Wars from the command line
.SH SYNOPSIS
.B pwedit\\-cli
[\\fB\\-C\\fR \\fIDIR\\fR] [\\fB\\-\\-slot\\fR \\fIN\\fR] [\\fB\\-\\-json\\fR] \\fICOMMAND\\fR [\\fIARG\\fR...]
.SH DESCRIPTION
pwedit\\-cli does from the command line what the windows of the desktop editor
\\fBpwedit\\fR do. It reads the game folder from options.dat in the working folder
(\\fB\\-C\\fR, else the current folder, from which every relative path is taken)
and works on save slot \\fIN\\fR (1 to 4, default 1). A listing prints one entry
per line with the stored bytes unchanged, or one JSON document with
\\fB\\-\\-json\\fR; nothing is printed after a successful change.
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

string(APPEND page ".SH JSON
With \\fB\\-\\-json\\fR, a command that lists or shows prints one JSON document on
standard output, in UTF\\-8. A listing is an array of objects, one per entry in
the file's order; a command that shows one thing prints one object. The names
are the fields of the game's record layouts:
.TP
.B roster list, injured, background list, alterego list
[{\"name\"}, ...]
.TP
.B managers list
[{\"managerName\"}, ...]
.TP
.B slots
[{\"title\"}, ...], the four slots in order
.TP
.B titles
[{\"caption\", \"holder\"}, ...], the five titles in order
.TP
.B feuds
[{\"level\", \"name\"}, ...], the five feuds in order; \\fBlevel\\fR as the level bar shows it
.TP
.B history
[{\"name\", \"time\", \"slot\", \"change\"}, ...], newest first
.TP
.B history diff
[{\"difference\"}, ...]
.TP
.B backups
[{\"name\", \"slot\", \"time\", \"size\", \"damage\"}, ...], \\fBsize\\fR in bytes, \\fBdamage\\fR empty for a
whole entry
.TP
.B undo, redo
{\"change\"}, the change undone or redone
.TP
.B roster show
{\"name\", \"draw\", \"ent\", ... \"yearsLeft\"}: the 19 fields of a wrestler, those that
\\fBroster set\\fR names, in the file's order
.TP
.B background show
{\"name\", \"draw\", \"ent\", \"wages\", \"value\", \"description\", \"carder\", \"potential\",
\"alterEgo\", \"align\", \"finisher\", \"tagTeam\", \"weapon\", \"finisherType\",
\"style\", \"yearsLeft\"}
.TP
.B header
the fields that \\fBheader set\\fR names
.TP
.B managers show
{\"managerName\", \"sex\"}, \\fBsex\\fR as the sex box shows it
.TP
.B alterego show, alterego lookup
{\"name\", \"alterEgo\"}
.TP
.B injury
{\"name\", \"label\"}, \\fBlabel\\fR as the clinic shows it
.TP
.B path
{\"gamePath\"}
.TP
.B preview
{\"preview\"}, the preview as the export screen shows it
.PP
Every value is a string holding the file's line as it stands: a number keeps
its blanks (\" 40 \"). The files are 8\\-bit text read as Windows\\-1252, its five
unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) as the code points U+0081,
U+008D, U+008F, U+0090 and U+009D, so encoding a string back in that mapping
gives the file's bytes exactly. A command that fails prints nothing on standard
output, or, when a listing fails part of the way, the array of what it listed.
.SH FILES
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
0 on success, with a line beginning with \"pwedit\\-cli: warning: \" on standard
error for each thing amiss that did not stop the command (a damaged file); 1
when the command failed, with one line beginning with \"pwedit\\-cli: \" on
standard error; 2 for a usage error, with the problem, the command's usage and
where to read more.
")
file(WRITE "${OUT}" "${page}")
