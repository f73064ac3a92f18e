#include "bench/sample_group.h"

#include <stdexcept>

#include "settings/black_white_list_files.h"
#include "settings/forward_rule_file.h"
#include "settings/group_switch_file.h"
#include "settings/keyword_file.h"
#include "settings/menu_file.h"
#include "settings/message_log_file.h"
#include "settings/pending_verification_file.h"
#include "settings/qa_file.h"
#include "settings/sign_in_file.h"
#include "settings/statistics_file.h"
#include "settings/violation_config_file.h"
#include "tools/host/services.h"

namespace suiming::bench {
namespace {

void Require(bool written) {
  if (!written) throw std::runtime_error("cannot write the sample group");
}

void Replace(Settings& settings, const DataFile& file, const std::string& text) {
  Require(settings.Edit(file, [&](IniFile& ini) { ini = IniFile(text); }));
}

std::string Header(std::string_view name) { return Concat('[', name, ']', kLineBreak); }

template <typename Key, typename Value>
std::string Line(const Key& key, const Value& value) {
  return Concat(key, '=', value, kLineBreak);
}

std::string LogEntryText(QQ sender, int64_t twin) {
  return MessageLogEntry{stand_in::kRobot,
                         stand_in::kGroup,
                         stand_in::MessageRandom(1),
                         1,
                         sender,
                         kOrdinaryText,
                         twin}
      .Text();
}

// The group's list is full, as after a day or two, and the speakers' lists share the rest.
std::string LogText(const GroupShape& shape) {
  std::string lastGiven = Header(message_log::kLastGiven.name);
  std::string lists;
  const auto addList = [&](std::string_view name, QQ sender, const auto& isFull) {
    lists += Header(name);
    int64_t count = 0;
    while (!isFull(count)) {
      ++count;
      lists += Line(count, LogEntryText(sender, count));
    }
    lastGiven += Line(name, count);
  };
  addList(message_log::kGroupList, Speaker(0),
          [](int64_t count) { return count == message_log::kGroupListLimit; });
  for (int i = 0; i < shape.speakers; ++i) {
    const size_t used = lastGiven.size() + lists.size();
    const size_t end = lists.size() + (shape.logBytes - used) / (shape.speakers - i);
    addList(message_log::SenderList(Speaker(i)), Speaker(i),
            [&](int64_t) { return lists.size() >= end; });
  }
  return lastGiven + lists;
}

std::string StatisticsText(const GroupShape& shape) {
  std::string counts;
  std::string speakers;
  for (int i = 0; i < shape.speakers; ++i) {
    counts += Line(Speaker(i), 10);
    speakers += Concat(Speaker(i), '|');
  }
  std::string text;
  for (int age = shape.days - 1; age >= 0; --age) {
    const LocalTime day = SystemClock().Now() - std::chrono::days(age);
    text += Concat(Header(statistics::SpeakerSection(day)), counts,
                   Header(statistics::TotalsSection(day)), Line(statistics::kSpeakersKey, speakers),
                   Line(statistics::kMessagesKey, 10 * shape.speakers));
  }
  return text;
}

void WriteRules(Settings& settings, int count) {
  const EntryList& questionList = qa::kGroupList.entries;
  std::string keywords = Header(keyword::kRules.section.name);
  std::string questions = Header(questionList.section.name);
  for (int i = 1; i <= count; ++i) {
    const std::string words = Concat("代刷", i, "|兼职", i);
    const KeywordRule rule{words, "撤回并禁言10分钟", keyword::kReplyInGroup,
                           "[at发言QQ] 触发关键词已被[操作]", keyword::kFalse};
    keywords += Line(keyword::kRules.Key(i), rule.Text());

    const std::string question = Concat("怎么领取第", i, "期奖励");
    const QaEntry entry{question, i % 2 == 0 ? qa::kExact : qa::kFuzzy,
                        "[at发言QQ] 请看群公告，或者私聊管理员"};
    questions += Line(questionList.Key(i), entry.Text());
  }
  Replace(settings, keyword::kFile, keywords);
  Replace(settings, qa::kFile, questions);
}

void WriteBlackList(Settings& settings, int count) {
  Require(settings.Set(lists::kKickSpeakers, count > 0 ? kOn : kOff));
  std::string text;
  for (int i = 0; i < count; ++i) text += Concat(1'000'000'000 + QQ{i} * 49'999, kLineBreak);
  Require(
      settings.EditList(lists::kBlackListFile, [&](QQListFile& list) { list = QQListFile(text); }));
}

void WriteOptions(Settings& settings) {
  const auto set = [&](const Setting& setting, std::string_view value) {
    Require(settings.Set(setting, value));
  };
  for (const auto& check : {violation::kTextCheck, violation::kLineCheck}) {
    set(check.enabled, kOn);
    set(check.limit, "200");
  }
  set(sign_in::kEnabled, kOn);
  set(sign_in::kSuccess.enabled, kOn);
  set(sign_in::kSuccess.text, "[头像]");
  set(menu::kEnabled, kOn);
  set({menu::kEntries.section, menu::kEntries.Key(1)}, MenuEntry{"菜单", "签到[换行]问答"}.Text());
  set({pending_verification::kSecondsLeft, "100005"}, "60");
  set(lists::kGlobalSkipChecks, kOff);
  set({forwarding::kRules.section, forwarding::kRules.Key(1)},
      ForwardRule{"900001", "空", "空", "空", "空", "900002", "空", "空"}.Text());
}

}  // namespace

void WriteSampleGroup(Settings settings, const GroupShape& shape) {
  Require(group_switch::Set(settings, settings.Group(), true));
  WriteOptions(settings);
  WriteRules(settings, shape.rules);
  WriteBlackList(settings, shape.blackListed);
  Replace(settings, message_log::kFile, LogText(shape));
  Replace(settings, statistics::kFile, StatisticsText(shape));
}

}  // namespace suiming::bench
