# Writes the bash, zsh and fish completions of pwedit-cli from its help:
#   cmake -DCLI=<pwedit-cli> -DOUT=<folder> -P completions.cmake
# Each completes the commands, their subcommands and options, a folder after
# -C, a slot after --slot and a file name where a command takes arguments.

cmake_minimum_required(VERSION 3.25)

if(NOT CLI OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DCLI=<pwedit-cli> -DOUT=<folder> -P completions.cmake")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/help_tree.cmake)

# One case per command path: the words that may follow it.
set(paths "")
set(skipped "")
function(add_path path text)
  commands_in(commands "${text}")
  options_in(options "${text}")
  value_options_in(values "${text}")
  set(words ${commands} ${options} --help)
  list(JOIN words " " words)
  set(paths "${paths}${path}=${words}\n" PARENT_SCOPE)
  set(skipped ${skipped} ${values} PARENT_SCOPE)
endfunction()

help_of(top)
add_path("" "${top}")
commands_in(commands "${top}")
foreach(command IN LISTS commands)
  help_of(text ${command})
  add_path("${command}" "${text}")
  commands_in(inner "${text}")
  foreach(sub IN LISTS inner)
    help_of(subText ${command} ${sub})
    add_path("${command} ${sub}" "${subText}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES skipped)
list(JOIN skipped "|" bashSkipped)
list(JOIN skipped " " fishSkipped)
string(REGEX REPLACE "\n$" "" paths "${paths}")
string(REPLACE "\n" ";" paths "${paths}")

set(bashCases "")
set(zshCases "")
set(fishCases "")
foreach(entry IN LISTS paths)
  string(FIND "${entry}" "=" equals)
  string(SUBSTRING "${entry}" 0 ${equals} path)
  math(EXPR after "${equals} + 1")
  string(SUBSTRING "${entry}" ${after} -1 words)
  string(APPEND bashCases "    \"${path}\") words=\"${words}\" ;;\n")
  string(APPEND zshCases "    \"${path}\") choices=(${words}) ;;\n")
  string(APPEND fishCases "    case '${path}'\n        printf '%s\\n' ${words}\n")
endforeach()

file(WRITE "${OUT}/pwedit-cli.bash" "# bash completion for pwedit-cli, written from its help.
_pwedit_cli() {
  local cur=\${COMP_WORDS[COMP_CWORD]} prev=\${COMP_WORDS[COMP_CWORD-1]}
  case \$prev in
    -C) COMPREPLY=(\$(compgen -d -- \"\$cur\")); return ;;
    --slot) COMPREPLY=(\$(compgen -W \"1 2 3 4\" -- \"\$cur\")); return ;;
  esac
  local path=\"\" i word words=\"\"
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=\${COMP_WORDS[i]}
    case \$word in
      --) path=\"\$path --\"; break ;;
      ${bashSkipped}) ((i++)) ;;
      -*) ;;
      *) path=\"\$path \$word\" ;;
    esac
  done
  case \${path# } in
${bashCases}  esac
  # An argument that is no option is a command, else a name or a file.
  if [[ \$cur != -* ]]; then
    local named=\"\"
    for word in \$words; do [[ \$word == -* ]] || named=\"\$named \$word\"; done
    words=\$named
  fi
  if [[ -n \$words ]]; then
    COMPREPLY=(\$(compgen -W \"\$words\" -- \"\$cur\"))
  else
    COMPREPLY=(\$(compgen -f -- \"\$cur\"))
  fi
}
complete -o filenames -F _pwedit_cli pwedit-cli
")

file(WRITE "${OUT}/_pwedit-cli" "#compdef pwedit-cli
# zsh completion for pwedit-cli, written from its help.
local -a choices
local path_=\"\" i
case \${words[CURRENT-1]} in
  -C) _directories; return ;;
  --slot) compadd 1 2 3 4; return ;;
esac
for ((i = 2; i < CURRENT; i++)); do
  case \${words[i]} in
    --) path_=\"\$path_ --\"; break ;;
    ${bashSkipped}) ((i++)) ;;
    -*) ;;
    *) path_=\"\$path_ \${words[i]}\" ;;
  esac
done
case \${path_# } in
${zshCases}esac
# An argument that is no option is a command, else a name or a file.
[[ \$PREFIX == -* ]] || choices=(\${choices:#-*})
if (( \${#choices} )); then compadd -a choices; else _files; fi
")

file(WRITE "${OUT}/pwedit-cli.fish" "# fish completion for pwedit-cli, written from its help.
function __pwedit_cli_choices
    set -l tokens (commandline -opc)
    set -e tokens[1]
    set -l typed
    set -l skip 0
    for token in \$tokens
        if test \$skip = 1
            set skip 0
            continue
        end
        switch \$token
            case --
                set -a typed --
                break
            case ${fishSkipped}
                set skip 1
            case '-*'
            case '*'
                set -a typed \$token
        end
    end
    switch \"\$typed\"
${fishCases}    end
end
complete -c pwedit-cli -a '(__pwedit_cli_choices)'
complete -c pwedit-cli -n '__fish_seen_argument -s C' -x -a '(__fish_complete_directories)'
")
