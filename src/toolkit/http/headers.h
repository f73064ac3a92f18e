#pragma once

#include <string>
#include <string_view>
#include <vector>

// A header block is lines of a name, ":" and a value, joined by CR LF.
namespace suiming {

std::string CapitaliseFirst(std::string_view text);

// Gives every word of every name a capital initial and drops the lines without ":".
std::string NormaliseHeaderNames(std::string_view block);

// Before and after the first ":", trimmed; empty for a line without one. Both point into `line`.
std::string_view HeaderLineName(std::string_view line);
std::string_view HeaderLineValue(std::string_view line);

// The values of the lines with that name, in any case. They point into `block`.
std::vector<std::string_view> HeaderValues(std::string_view block, std::string_view name);

}  // namespace suiming
