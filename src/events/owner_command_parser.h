#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace suiming {

struct OwnerCommand {
  enum class Kind { kQuitGroup, kJoinGroup, kAddFriend, kDeleteFriend, kAnswer, kApprove, kReject };

  Kind kind{};
  int64_t number = 0;  // A group or a QQ, 0 when none was given; for the last three kinds, an id.
  std::string answer;

  bool operator==(const OwnerCommand&) const = default;
};

// What the owner's private message asks for. Command words count wherever they stand, but not in
// the text of an answer.
std::optional<OwnerCommand> ParseOwnerCommand(std::string_view content);

}  // namespace suiming
