#pragma once

#include "json/node.h"

// Operations on a node and everything under it. None of them recurses.
namespace suiming {

// A free deep copy. Its numbers are spelled afresh: 1.50 becomes 1.5.
JsonNodePtr CloneNode(const JsonNode& node);

// Two objects are merged member by member, at every depth; the result is whether a member was
// replaced or added. Otherwise `source`, which must be free, takes the place of a target that is an
// object's member, and any other target gives false.
bool MergeNodes(JsonNode& target, JsonNodePtr source, bool addMissing);

}  // namespace suiming
