#include "services/questions.h"

#include <functional>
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

std::vector<std::string> FindAnswers(Settings& settings, const qa::List& list,
                                     std::string_view message, size_t limit = SIZE_MAX) {
  std::vector<std::string> answers;
  for (const IniEntry& stored : settings.Entries(list.entries.section)) {
    const std::optional<QaEntry> entry = QaEntry::Parse(stored.value);
    if (entry && Matches(*entry, message)) answers.emplace_back(entry->answer);
    if (answers.size() == limit) break;
  }
  return answers;
}

// False when an unload cut the wait short.
bool AwaitDelay(const Context& context, Settings& settings, const qa::List& list) {
  const std::chrono::milliseconds delay(settings.GetInt32(list.delay));
  return delay.count() <= 0 || context.clock.DelayWithEvents(delay, context.tasks.Closing());
}

bool AnswerInGroup(Group& group, QQ sender, std::string_view message) {
  const std::vector<std::string> answers = FindAnswers(group.settings, qa::kGroupList, message, 1);
  if (answers.empty()) return false;
  const std::string text =
      Fill(answers.front(),
           {LineBreakVariable(), {"[at发言QQ]", Mention(sender)}, {"[时间]", group.TimeNow()}});
  if (AwaitDelay(group.context, group.settings, qa::kGroupList)) group.Say(text);
  return true;
}

bool ShowMenu(Group& group, std::string_view message) {
  if (!group.settings.IsOn(menu::kEnabled)) return false;
  for (const IniEntry& stored : group.settings.Entries(menu::kEntries.section)) {
    const std::optional<MenuEntry> entry = MenuEntry::Parse(stored.value);
    if (entry && entry->title == message) {
      group.Say(RestoreLineBreaks(entry->content));
      return true;
    }
  }
  return false;
}

void AnswerInPrivate(const Context& context, Settings& settings, const qa::List& list,
                     std::string_view message, const std::function<void(std::string_view)>& send) {
  for (const std::string& answer : FindAnswers(settings, list, message)) {
    if (!AwaitDelay(context, settings, list)) return;
    send(RestoreLineBreaks(answer));
  }
}

}  // namespace

bool HandleGroupQa(Group& group, QQ sender, std::string_view content) {
  return QaCommands().Run(group, sender, content) || AnswerInGroup(group, sender, content) ||
         ShowMenu(group, content);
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
