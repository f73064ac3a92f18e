#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/node.h"

namespace suiming {

// A member's name or an index.
using PathSegment = std::variant<std::u16string, int32_t>;

// Reads a path such as a.b[3].c. Empty names are skipped, and brackets that hold no number mean 0.
std::vector<PathSegment> ParsePath(std::u16string_view path);

// The resolvers give null when `start` is null or the path has a negative index, and then change
// nothing. A path without segments leads to `start`.

// An index also addresses an object's members, by their order.
JsonNode* FindNodeByPath(JsonNode* start, std::u16string_view path);

// Adds what is missing as nulls. A value on the way that is not the container that the next segment
// needs is replaced by one.
JsonNode* FindOrCreateByPath(JsonNode* start, std::u16string_view path);

// Finds the node, or else creates it if that replaces no value.
JsonNode* FindOrExtendByPath(JsonNode* start, std::u16string_view path);

}  // namespace suiming
