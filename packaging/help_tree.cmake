# What the help of pwedit-cli says of its commands, read by the scripts that
# write the man page and the shell completions from it. CLI names the binary.

# The --help of the command ${ARGN} (the program's own without one).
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

# The options named in a help text ("--file", "-C"), help's own left out.
function(options_in var text)
  set(names "")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  (-[^ ,]+)(,(--[^ ]+))?( |$)" AND NOT CMAKE_MATCH_1 STREQUAL "-h")
      list(APPEND names "${CMAKE_MATCH_1}")
      if(CMAKE_MATCH_3)
        list(APPEND names "${CMAKE_MATCH_3}")
      endif()
    endif()
  endforeach()
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

# The options of a help text that take a value ("--file TEXT", "-C DIR").
function(value_options_in var text)
  set(names "")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    # A flag's line may say what it excludes: "--replace Excludes: --as".
    if(NOT line MATCHES "^  [^ ]+ Excludes:" AND line MATCHES "^  (-[^ ,]+) [A-Z]")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${var} "${names}" PARENT_SCOPE)
endfunction()
