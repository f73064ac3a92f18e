#include "pipeline/checks/forbidden_words.h"
#include "pipeline/checks/penalty.h"
#include "pipeline/checks/stages.h"
#include "settings/keyword_file.h"
#include "settings/owner_config_file.h"

namespace suiming {
namespace {

struct Hit {
  KeywordRule rule;
  std::string_view word;
};

void DeleteMalformed(Settings& settings, const std::vector<IniEntry>& malformed) {
  if (malformed.empty()) return;
  const std::string_view section = keyword::kRules.section.name;
  BestEffort(settings.Edit(keyword::kFile, [&](IniFile& ini) {
    for (const auto& [key, value] : malformed) {
      // It may have been mended since it was read.
      if (ini.Get(section, key) == value) ini.Remove(section, key);
    }
  }));
}

// The hit points into `file`.
std::optional<Hit> FindHit(const Inspection& inspection, const IniFile& file) {
  std::optional<Hit> hit;
  std::vector<IniEntry> malformed;
  for (const IniEntry& entry : file.Entries(keyword::kRules.section.name)) {
    const std::optional<KeywordRule> rule = KeywordRule::Parse(entry.value);
    if (!rule) {
      if (!entry.value.empty()) malformed.push_back(entry);
      continue;
    }
    const std::string_view word = FindForbiddenWord(inspection.scan.scanText, rule->words);
    if (!word.empty()) {
      hit = {*rule, word};
      break;
    }
  }
  DeleteMalformed(inspection.settings, malformed);
  return hit;
}

void Reply(const Inspection& inspection, const Hit& hit, int64_t warnings) {
  const bool inGroup = hit.rule.replyMode == keyword::kReplyInGroup;
  if (!inGroup && hit.rule.replyMode != keyword::kReplyInPrivate) return;

  Variables variables = SpeakerVariables(inspection, {"[触发关键词]", FromMember(hit.word)});
  variables.push_back({"[警告次数]", warnings});
  variables.push_back({"[操作]", hit.rule.action});
  const std::string reply = Fill(hit.rule.reply, variables);
  if (reply == keyword::kNoReplyText) return;

  const Group& group = inspection.group;
  if (inGroup) {
    group.Say(reply);
  } else {
    group.host.SendGroupTempMessage(group.robot, group.number, inspection.sender, reply);
  }
}

void TellOwner(const Inspection& inspection, const Hit& hit) {
  const Group& group = inspection.group;
  const std::string report =
      Concat("群:", group.number, "群成员:", inspection.sender, "(",
             group.NicknameOf(inspection.sender).Text(), ")\r\n触发关键词：", hit.word,
             "\r\n已被：", hit.rule.action, "\r\n信息内容：", inspection.message.content);
  group.host.SendFriendMessage(group.robot, inspection.settings.GetInt64(owner_config::kOwnerList),
                               DisarmFileCodes(report));
}

}  // namespace

Verdict CheckKeywords(const Inspection& inspection) {
  const IniFile file = inspection.settings.Read(keyword::kFile);  // A copy outlives the deletions.
  const std::optional<Hit> hit = FindHit(inspection, file);
  if (!hit) return Verdict::kNothingFound;
  if (IsExempt(inspection)) return Verdict::kSpared;

  const std::string_view action = hit->rule.action;
  const std::chrono::minutes mute(
      ToInt32(TextBetween(action, violation::kMute, keyword::kMinutesUnit)));
  if (const std::optional<int64_t> warnings = ViolationActions(inspection, action, mute)) {
    Reply(inspection, *hit, *warnings);
    if (hit->rule.notifyOwner == keyword::kTrue) TellOwner(inspection, *hit);
  }
  return Verdict::kActed;
}

}  // namespace suiming
