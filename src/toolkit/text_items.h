#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace suiming {

// CR LF counts as one character. The parts point into `text`.
std::vector<std::string_view> SplitCharacters(std::string_view text);

// The position, from 1, of the first item that equals `text`; -1 when there is none.
int32_t FindTextInArray(std::span<const std::string_view> items, std::string_view text);

// Keeps the first of equal items and joins them with the separator. The items are the parts between
// separators, or the characters when `split` is false.
std::string RemoveDuplicateItems(std::string_view text, std::string_view separator, bool split);

}  // namespace suiming
