#pragma once

#include <optional>
#include <string>
#include <string_view>

// Lines of GBK text to and from the user: a Windows console, or else a pipe or a file in UTF-8.
namespace suiming::stand_in {

// Without its line break; none at the end of the input.
std::optional<std::string> ReadLine();

// Any thread may call it.
void PrintLine(std::string_view line);

}  // namespace suiming::stand_in
