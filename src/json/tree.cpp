#include "json/tree.h"

#include <utility>
#include <vector>

namespace suiming {
namespace {

struct NodePair {
  JsonNode* target;
  const JsonNode* source;
};

bool MergeObjects(NodePair roots, bool addMissing) {
  bool merged = false;
  std::vector<NodePair> pending{roots};
  while (!pending.empty()) {
    const auto [target, source] = pending.back();
    pending.pop_back();
    for (const JsonNodePtr& member : source->Children()) {
      JsonNode* namesake = target->Member(member->Key());
      if (namesake && namesake->IsObject() && member->IsObject()) {
        pending.push_back({namesake, member.get()});
      } else if (namesake || addMissing) {
        target->SetMember(member->Key(), CloneNode(*member));
        merged = true;
      }
    }
  }
  return merged;
}

}  // namespace

JsonNodePtr CloneNode(const JsonNode& node) {
  JsonNodePtr clone = JsonNode::NewNull();
  std::vector<NodePair> pending{{clone.get(), &node}};
  while (!pending.empty()) {
    const auto [target, source] = pending.back();
    pending.pop_back();
    target->SetValueOf(*source);
    for (const JsonNodePtr& child : source->Children()) {
      JsonNode& copy = source->IsObject() ? target->SetMember(child->Key(), JsonNode::NewNull())
                                          : target->Append(JsonNode::NewNull());
      pending.push_back({&copy, child.get()});
    }
  }
  return clone;
}

bool MergeNodes(JsonNode& target, JsonNodePtr source, bool addMissing) {
  if (target.IsObject() && source->IsObject()) {
    return MergeObjects({&target, source.get()}, addMissing);
  }
  JsonNode* parent = target.Parent();
  if (!parent || !parent->IsObject()) return false;
  parent->SetMember(target.Key(), std::move(source));
  return true;
}

}  // namespace suiming
