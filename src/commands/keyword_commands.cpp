#include "commands/keyword_commands.h"

#include "settings/entry_fields.h"
#include "settings/keyword_file.h"

namespace suiming {
namespace {

constexpr std::string_view kRuleSection = keyword::kRules.section.name;

std::string_view FirstField(std::string_view entry) { return TakePart(entry, kFieldSeparator); }

// The argument form for one field of a rule: the argument is converted, and then cut before
// whatever would end the field. One that is all cut away does not match.
CommandForm FieldForm(CommandForm form, std::string (*convert)(std::string_view) = nullptr) {
  return [form = std::move(form), convert](const Attempt& attempt) -> std::optional<Match> {
    std::optional<Match> match = form(attempt);
    if (!match || match->argument.empty()) return match;
    const std::string typed = convert ? convert(match->argument) : match->argument;
    const std::string_view field = FirstField(FirstLine(typed));
    if (field.empty()) return std::nullopt;
    return Match{.argument = std::string(field)};
  };
}

// Without the first word that equals `word`, and without the "|" after it. Nothing if none does.
std::optional<std::string> WithoutWord(std::string_view words, std::string_view word) {
  for (std::string_view rest = words; !rest.empty();) {
    const std::string_view before = words.substr(0, words.size() - rest.size());
    if (TakePart(rest, "|") == word) return Concat(before, rest);
  }
  return std::nullopt;
}

Outcome DeleteWord(Call& call) {
  bool found = false;
  const bool saved = call.settings.Edit(keyword::kFile, [&](IniFile& ini) {
    const IniFile before = ini;
    for (const auto& [key, rule] : before.Entries(kRuleSection)) {
      const std::string_view words = FirstField(rule);
      const std::optional<std::string> left = WithoutWord(words, call.argument);
      if (!left) continue;
      found = true;
      if (left->empty()) {
        ini.Remove(kRuleSection, key);
      } else {
        ini.Set(kRuleSection, key, Concat(*left, rule.substr(words.size())));
      }
    }
  });
  if (!saved) return call.SaveFailed();
  return call.Reply({{"[结果]", found ? "删除成功" : "删除失败 原因：未找到违禁词"}});
}

Outcome ListWords(Call& call) {
  const std::optional<std::vector<IniEntry>> rules =
      call.settings.TryEntries(keyword::kRules.section);
  if (!rules) return call.ReadFailed();
  std::vector<std::string_view> words;
  for (const IniEntry& rule : *rules) {
    if (!rule.value.empty()) words.push_back(FirstField(rule.value));
  }
  return call.Reply({{"[违禁词]", FromMember(Join(words, "|"))}});
}

Outcome AddRule(Call& call) {
  Settings& settings = call.settings;
  // The fallbacks must not stand in for defaults that the group has set.
  if (!settings.IsReadable(keyword::kFile)) return call.SaveFailed();
  // A default that was edited by hand may hold a separator, which would shift the later fields.
  const auto field = [&settings](const Setting& setting, std::string_view fallback) {
    const std::string stored = settings.Get(setting);
    return std::string(FirstField(stored).empty() ? fallback : FirstField(stored));
  };
  const bool notifies = settings.Get(keyword::kNewRuleNotifyOwner) == keyword::kTrue;
  const std::string rule =
      KeywordRule{call.argument, field(keyword::kNewRuleAction, keyword::kFallbackAction),
                  field(keyword::kNewRuleReplyMode, keyword::kFallbackReplyMode),
                  field(keyword::kNewRuleReply, keyword::kFallbackReply),
                  notifies ? keyword::kTrue : keyword::kFalse}
          .Text();
  return call.Confirm(
      settings.Edit(keyword::kFile, [&](IniFile& ini) { keyword::kRules.Append(ini, rule); }));
}

}  // namespace

const CommandTable& KeywordCommands() {
  constexpr const char* kSet = "[at发言人] 设置成功";
  static const CommandTable kTable = {
      Command{.key = "删除违禁词*",
              .form = ArgumentForm,
              .reply = "[at发言人] [结果]",
              .act = DeleteWord},
      Command{.key = "查违禁词", .reply = "[at发言人] 本群违禁词：[违禁词]", .act = ListWords},
      StoreLine("指令添加违禁词处理方式*", keyword::kNewRuleAction,
                {.form = FieldForm(ArgumentForm), .reply = kSet}),
      StoreLine("指令添加违禁词回复方式*", keyword::kNewRuleReplyMode,
                {.form = FieldForm(ArgumentForm), .reply = kSet}),
      StoreLine("指令添加违禁词回复内容*", keyword::kNewRuleReply,
                {.form = FieldForm(ArgumentForm, TypedTemplate), .reply = kSet}),
      StoreValue("指令添加违禁词开启通知主人", keyword::kNewRuleNotifyOwner, keyword::kTrue,
                 {.reply = kSet}),
      StoreValue("指令添加违禁词关闭通知主人", keyword::kNewRuleNotifyOwner, keyword::kFalse,
                 {.reply = kSet}),
      Command{.key = "添加违禁词*",
              .form = FieldForm(NonEmptyArgumentForm),
              .reply = "[at发言人] 添加成功",
              .act = AddRule},
  };
  return kTable;
}

}  // namespace suiming
