#include "services/qa_commands.h"

#include "settings/entry_fields.h"
#include "settings/qa_file.h"

namespace suiming {
namespace {

constexpr const EntryList& kList = qa::kGroupList.entries;

constexpr std::string_view kQuestionMark = "问";
constexpr std::string_view kAnswerMark = "答";

// The trigger, "问", the question, "答" and the answer, which is given as it is stored.
std::optional<Match> QuestionAndAnswerForm(const Attempt& attempt) {
  std::string question =
      TextBetween(ReplaceAll(attempt.message, attempt.trigger, ""), kQuestionMark, kAnswerMark);
  const std::string head = Concat(attempt.trigger, kQuestionMark, question, kAnswerMark);
  const std::optional<Match> rest = ArgumentForm({attempt.message, head, attempt.settings});
  if (!rest) return std::nullopt;

  // Tested after its brackets are restored, and as the file will give it back.
  std::string answer = TypedTemplate(rest->argument);
  if (!FitsInField(question) || !FitsInField(answer) || Trim(answer).empty()) return std::nullopt;
  return Match{.argument = std::move(question), .secondArgument = std::move(answer)};
}

void RemoveEntries(IniFile& ini, const std::function<bool(const QaEntry&)>& goes) {
  const IniFile before = ini;
  for (const auto& [key, value] : before.Entries(kList.section.name)) {
    const std::optional<QaEntry> entry = QaEntry::Parse(value);
    if (entry && goes(*entry)) ini.Remove(kList.section.name, key);
  }
}

Outcome List(Call& call) {
  const std::optional<std::vector<IniEntry>> entries = call.settings.TryEntries(kList.section);
  if (!entries) return call.ReadFailed();
  std::vector<std::string> lines;
  for (const auto& [key, value] : *entries) {
    if (const std::optional<QaEntry> entry = QaEntry::Parse(value)) {
      lines.push_back(
          Concat(key, ":问=", entry->question, "答=", entry->answer, "模式=", entry->mode));
    }
  }
  return call.ReplyBreakingLinesLast({{"[问答数据]", Join(lines, kLineBreak)}});
}

// By key or, when there is no such key, by question. It confirms even if nothing matched.
Outcome Delete(Call& call) {
  const std::string& name = call.argument;
  return call.Confirm(call.settings.Edit(qa::kFile, [&](IniFile& ini) {
    if (kList.Remove(ini, name)) return;
    RemoveEntries(ini, [&](const QaEntry& entry) {
      return name == entry.question || name == Concat(kQuestionMark, entry.question);
    });
  }));
}

Outcome Clear(Call& call) {
  return call.Confirm(
      call.settings.Edit(qa::kFile, [](IniFile& ini) { ini.Clear(kList.section.name); }));
}

Outcome Add(Call& call, std::string_view mode) {
  // The file keeps no blanks at the start of a value.
  const std::string_view typed = call.argument;
  const std::string_view question =
      typed.substr(std::min(typed.find_first_not_of(" \t"), typed.size()));
  return call.Confirm(call.settings.Edit(qa::kFile, [&](IniFile& ini) {
    RemoveEntries(ini,
                  [&](const QaEntry& old) { return old.question == question && old.mode == mode; });
    kList.Append(ini, QaEntry{question, mode, call.secondArgument}.Text());
  }));
}

Command Adding(std::string_view mode) {
  const std::string trigger = Concat("添加", mode, "问");
  return {.key = trigger + "问*答*",
          .trigger = trigger,
          .form = QuestionAndAnswerForm,
          .reply = "[at发言人] 添加成功！",
          .act = [mode](Call& call) { return Add(call, mode); }};
}

}  // namespace

const CommandTable& QaCommands() {
  static const CommandTable kTable = {
      Command{.key = "查群问答", .reply = "[at发言人] [换行][问答数据]", .act = List},
      Command{.key = "删除问答*",
              .form = ArgumentForm,
              .reply = "[at发言人] 删除成功！",
              .act = Delete},
      Command{.key = "清空问答", .reply = "[at发言人] 清空成功！", .act = Clear},
      Adding(qa::kExact),  // 添加精准问问*答*
      Adding(qa::kFuzzy),  // 添加模糊问问*答*
  };
  return kTable;
}

}  // namespace suiming
