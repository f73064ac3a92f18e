#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "platform/files.h"

namespace suiming {

// The folder of the running program, which is the host, with a separator at its end.
Path ProgramFolder();

// A word without blanks or double quotes, or the name of a file, which holds no double quote.
using CommandWord = std::variant<std::string_view, Path>;

enum class ProcessWindow : bool { kHidden, kNormal };

// Starts that very file, with no search and no shell, and waits for its end without a time limit.
// The first word is the name that the program sees as its own. One that cannot start does nothing.
void RunProcess(const Path& program, const std::vector<CommandWord>& words, ProcessWindow window);

}  // namespace suiming
