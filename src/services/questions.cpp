#include "services/questions.h"

#include <functional>
#include <optional>
#include <vector>

#include "chat/tasks.h"
#include "services/qa_commands.h"
#include "settings/menu_file.h"
#include "settings/qa_file.h"

namespace suiming {
namespace {

bool Matches(const QaEntry& entry, std::string_view message) {
  if (entry.mode == qa::kExact) return message == entry.question;
  return entry.mode == qa::kFuzzy && Contains(message, entry.question);
}

std::optional<std::string> FindAnswer(Settings& settings, const qa::List& list,
                                      std::string_view message) {
  for (const IniEntry& stored : settings.Entries(list.entries.section)) {
    const std::optional<QaEntry> entry = QaEntry::Parse(stored.value);
    if (entry && Matches(*entry, message)) return std::string(entry->answer);
  }
  return std::nullopt;
}

// False when an unload cut the wait short.
bool AwaitDelay(const Context& context, Settings& settings, const qa::List& list) {
  const std::chrono::milliseconds delay(settings.GetInt32(list.delay));
  return delay.count() <= 0 || context.clock.DelayWithEvents(delay, context.tasks.Closing());
}

bool AnswerInGroup(Group& group, QQ sender, std::string_view message) {
  const std::optional<std::string> answer = FindAnswer(group.settings, qa::kGroupList, message);
  if (!answer) return false;
  if (IsHeldBack(group, sender)) return false;
  const std::string text = Fill(
      *answer, {LineBreakVariable(), {"[at发言QQ]", Mention(sender)}, {"[时间]", group.TimeNow()}});
  if (AwaitDelay(group.context, group.settings, qa::kGroupList)) group.Say(text);
  return true;
}

bool ShowMenu(Group& group, QQ sender, std::string_view message) {
  if (!group.settings.IsOn(menu::kEnabled)) return false;
  for (const IniEntry& stored : group.settings.Entries(menu::kEntries.section)) {
    const std::optional<MenuEntry> entry = MenuEntry::Parse(stored.value);
    if (!entry || entry->title != message) continue;
    if (IsHeldBack(group, sender)) return false;
    group.Say(RestoreLineBreaks(entry->content));
    return true;
  }
  return false;
}

// Every entry that matches is answered, each after its own wait. An entry and the delay are read
// only when their turn comes, so that what the owner changes meanwhile counts.
void AnswerInPrivate(const Context& context, Settings& settings, const qa::List& list,
                     std::string_view message, const std::function<void(std::string_view)>& send) {
  std::vector<std::string> keys;
  for (const IniEntry& listed : settings.Entries(list.entries.section))
    keys.emplace_back(listed.key);
  for (const std::string& key : keys) {
    const std::string stored = settings.Get(list.entries.section, key);
    const std::optional<QaEntry> entry = QaEntry::Parse(stored);
    if (!entry || !Matches(*entry, message)) continue;
    if (!AwaitDelay(context, settings, list)) return;
    send(RestoreLineBreaks(entry->answer));
    settings.Refresh();
  }
}

}  // namespace

bool HandleGroupQa(Group& group, QQ sender, std::string_view content) {
  return QaCommands().Run(group, sender, content) || AnswerInGroup(group, sender, content) ||
         ShowMenu(group, sender, content);
}

void AnswerGroupTempQuestion(Group& group, QQ sender, std::string_view content) {
  AnswerInPrivate(group.context, group.settings, qa::kGroupTempList, content,
                  [&](std::string_view answer) {
                    group.host.SendGroupTempMessage(group.robot, group.number, sender, answer);
                  });
}

void AnswerFriendQuestion(const Context& context, QQ robot, QQ friendQQ, std::string_view content) {
  Settings settings(context.store, robot);
  AnswerInPrivate(context, settings, qa::kFriendList, content, [&](std::string_view answer) {
    context.host.SendFriendMessage(robot, friendQQ, answer);
  });
}

}  // namespace suiming
