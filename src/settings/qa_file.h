#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/entry_list.h"

// The questions that the robot answers: two lists for each group, and one for its friends.
namespace suiming::qa {

inline constexpr DataFile kFile{Scope::kGroup, "问答系统"};
inline constexpr DataFile kFriendFile{Scope::kRobot, kFile.folder, "好友问答.ini"};

struct List {
  constexpr List(const DataFile& file, std::string_view name, std::string_view delayKey)
      : entries{{file, name}, name, EntryList::Numbering::kAfterCount},
        delay{{file, "配置"}, delayKey} {}

  EntryList entries;
  Setting delay;  // The milliseconds before an answer is sent.
};

inline constexpr List kGroupList{kFile, "群聊问答", "群聊问答延迟"};
inline constexpr List kGroupTempList{kFile, "群临时问答", "群临时问答延迟"};
inline constexpr List kFriendList{kFriendFile, "好友问答", "好友问答延迟"};

// The message must equal the question, or contain it. An entry of any other mode never answers.
inline constexpr std::string_view kExact = "精准";
inline constexpr std::string_view kFuzzy = "模糊";

}  // namespace suiming::qa

namespace suiming {

// The fields point into the text that was parsed.
struct QaEntry {
  std::string_view question;
  std::string_view mode;
  std::string_view answer;

  // Nothing for fewer than three fields.
  static std::optional<QaEntry> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace suiming
