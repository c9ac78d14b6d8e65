#pragma once
// The NAME argument of the commands that take a wrestler's, a manager's or
// an alter ego's name. A name is passed on byte for byte: blanks, commas,
// quotes and bytes above 127 included.

#include <string>

#include "cli/command_context.h"

namespace pwedit::cli {

// How to give a name that looks like an option; shown in every such
// command's help.
inline constexpr const char* kNameFooter =
    "A NAME that begins with \"-\" goes after \"--\", for example: roster show -- \"-Dash\"";

// Adds the required positional NAME to `command`, storing it in `name`.
inline CLI::Option* AddNameArgument(CLI::App& command, std::string& name,
                                    const std::string& description) {
  command.footer(kNameFooter);
  return command.add_option("NAME", name, description)->required();
}

}  // namespace pwedit::cli
