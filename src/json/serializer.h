#pragma once

#include <string>

#include "json/node.h"

namespace suiming {

// With `indent` each member of an object has a line, ended by CR LF and indented by tabs; an array
// never breaks. Without `escape` names and strings are written as they are stored.
std::u16string SerializeNode(const JsonNode& node, bool indent, bool escape);

}  // namespace suiming
