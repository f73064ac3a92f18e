#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace suiming {

// The member names of a path such as `info.data[0]['a b']`: a name, then any number of ".name",
// "[index]" and quoted "['name']" steps. No names when the path is anything else.
std::vector<std::string> ParseMemberPath(std::string_view path);

}  // namespace suiming
