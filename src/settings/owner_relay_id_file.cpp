#include "settings/owner_relay_id_file.h"

#include <vector>

#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::string_view kGroupMark = "群:";
constexpr std::string_view kMemberMark = "成员:";
constexpr std::string_view kPlus = "+";

}  // namespace

int64_t owner_relay::NextRelayId(IniFile& ini, const Setting& counter) {
  // A counter edited out of range starts again too: the owner could not answer to its ids.
  const int64_t last = ToInt64(ini.Get(counter.section.name, counter.key));
  const int64_t id = last < 0 || last >= kLastId ? 1 : last + 1;
  ini.Set(counter.section.name, counter.key, std::to_string(id));
  return id;
}

std::optional<RelayedMessageRecord> RelayedMessageRecord::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (!Contains(text, kGroupMark)) return RelayedMessageRecord{ToInt64(text), std::nullopt};
  return RelayedMessageRecord{ToInt64(TextRightOf(text, kMemberMark)),
                              ToInt64(TextBetween(text, kGroupMark, kMemberMark))};
}

std::string RelayedMessageRecord::Text() const {
  return group ? Concat(kGroupMark, *group, kMemberMark, sender) : Concat(sender);
}

std::optional<PendingFriendRequest> PendingFriendRequest::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return PendingFriendRequest{ToInt64(TextLeftOf(text, kPlus)), ToInt64(TextRightOf(text, kPlus))};
}

std::string PendingFriendRequest::Text() const { return Concat(requester, kPlus, eventSeq); }

std::optional<PendingInvitation> PendingInvitation::Parse(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, kPlus);
  if (parts.size() != 3) return std::nullopt;
  return PendingInvitation{ToInt64(parts[0]), ToInt64(parts[1]), ToInt64(parts[2])};
}

std::string PendingInvitation::Text() const {
  return Concat(group, kPlus, target, kPlus, eventSeq);
}

}  // namespace suiming
