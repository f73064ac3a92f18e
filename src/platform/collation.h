#pragma once

#include <string_view>

namespace suiming {

// Whether `a` comes before `b` in the user's dictionary order ("word sort"): case, hyphens and
// apostrophes count only between texts that are otherwise alike, and "a" comes before "A".
bool SortsBefore(std::u16string_view a, std::u16string_view b);

}  // namespace suiming
