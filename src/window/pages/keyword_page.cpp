#include <algorithm>

#include "settings/entry_fields.h"
#include "settings/keyword_file.h"
#include "toolkit/text.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"
#include "window/pages/rule_list.h"

// The boxes serve twice: they hold the rule that is edited, and Save stores what they hold as the
// defaults of the rules that are added by chat.
namespace suiming::window {
namespace {

using namespace keyword;

constexpr std::string_view kWordsBox = "词汇检测_关键词";
constexpr std::string_view kActionBox = "词汇检测_处理方式";
constexpr std::string_view kMinutesBox = "词汇检测_禁言时间";
constexpr std::string_view kReplyModeBox = "词汇检测_回复方式";
constexpr std::string_view kReplyBox = "词汇检测_回复内容";
constexpr std::string_view kNotifyBox = "词汇检测_通知主人";

Cells CellsOf(const KeywordRule& rule) {
  return ToCells({rule.words, rule.action, rule.replyMode, rule.reply, rule.notifyOwner});
}

KeywordRule RuleOf(const TableRow& row) {
  return {row.Cell(1), row.Cell(2), row.Cell(3), row.Cell(4), row.Cell(5)};
}

bool TakesMinutes(std::string_view action) {
  return std::ranges::count(kActionChoices, action) != 0 && Contains(action, violation::kMute);
}

std::string ActionIn(const Form& form) {
  const std::string& action = form.Text(kActionBox);
  if (!TakesMinutes(action)) return action;
  return Concat(action, WithoutLineBreaks(form.Text(kMinutesBox)), kMinutesUnit);
}

std::string ReplyIn(const Form& form) {
  const std::string& reply = form.Text(kReplyBox);
  return StoreLineBreaks(reply.empty() ? kNoReplyText : reply);
}

std::string_view NotifyIn(const Form& form) { return form.IsChecked(kNotifyBox) ? kTrue : kFalse; }

void ShowAction(std::string_view action, Form& form) {
  if (!Contains(action, violation::kMute)) return form.SetText(kActionBox, action);
  const std::string minutes = TextBetween(action, violation::kMute, kMinutesUnit);
  form.SetText(kMinutesBox, minutes);
  // A wording from chat, such as "禁言10分钟并撤回", stays whole: its minutes cannot go to its end.
  const std::string choice = ReplaceAll(action, Concat(minutes, kMinutesUnit), "");
  form.SetText(kActionBox, TakesMinutes(choice) ? choice : action);
}

void ShowTreatment(const KeywordRule& rule, Form& form) {
  ShowAction(rule.action, form);
  form.SetText(kReplyModeBox, rule.replyMode);
  form.SetText(kReplyBox, rule.reply == kNoReplyText ? "" : RestoreLineBreaks(rule.reply));
  form.SetChecked(kNotifyBox, rule.notifyOwner == kTrue);
}

Cells Compose(Form& form) {
  if (form.Text(kWordsBox).empty()) return {};
  return CellsOf({form.Text(kWordsBox), ActionIn(form), form.Text(kReplyModeBox), ReplyIn(form),
                  NotifyIn(form)});
}

void Show(const TableRow& row, Form& form) {
  // A click beside the rows would otherwise make 踢出, the first choice, the default action.
  if (row.cells.empty()) return;
  const KeywordRule rule = RuleOf(row);
  form.SetText(kWordsBox, rule.words);
  ShowTreatment(rule, form);
}

void RemoveShortRules(IniFile& ini) {
  const IniFile before = ini;
  for (const auto& [key, rule] : before.Entries(kRules.section.name)) {
    if (!rule.empty() && !KeywordRule::Parse(rule)) ini.Remove(kRules.section.name, key);
  }
}

void LoadKeywordPage(const Context&, Settings& settings, Form& form) {
  form.SetText(kMinutesBox, settings.Get(kNewRuleMuteMinutes));
  ShowTreatment({.action = settings.GetOr(kNewRuleAction, kFallbackAction),
                 .replyMode = settings.GetOr(kNewRuleReplyMode, kFallbackReplyMode),
                 .reply = settings.GetOr(kNewRuleReply, kDefaultReply),
                 .notifyOwner = settings.Get(kNewRuleNotifyOwner)},
                form);
  TidyWhileLoading(settings, kFile, RemoveShortRules);
}

std::string_view ObjectionToDefaults(const Form& form) {
  return FitsInField(ActionIn(form)) && FitsInField(ReplyIn(form)) ? "" : kSeparatorRefused;
}

void StoreDefaults(const Form& form, IniFile& ini) {
  const auto set = [&ini](const Setting& setting, std::string_view value) {
    ini.Set(setting.section.name, setting.key, value);
  };
  const std::string& replyMode = form.Text(kReplyModeBox);
  set(kNewRuleReplyMode, replyMode);
  set(kNewRuleMuteMinutes, WithoutLineBreaks(form.Text(kMinutesBox)));
  set(kNewRuleReply, ReplyIn(form));
  set(kNewRuleAction, ActionIn(form));
  set(kNewRuleNotifyOwner, NotifyIn(form));
  set(kNewRuleSummary,
      JoinFields({form.Text(kActionBox), replyMode, ReplyIn(form), NotifyIn(form)}));
}

Element Boxes() {
  return Grid(2, {
                     Label("关键词  ："),
                     Row({Edit(kWordsBox), Hint("*多个关键词用|分割")}),
                     Label("处理方式："),
                     Row({
                         Combo(kActionBox, {kActionChoices.begin(), kActionChoices.end()}),
                         Space(),
                         Label("禁言时间："),
                         NumberEdit(kMinutesBox),
                         Label("分钟"),
                         Space(),
                         Label("回复方式："),
                         Combo(kReplyModeBox, {kReplyInGroup, kReplyInPrivate, kDoNotReply}),
                         Space(),
                         Check(kNotifyBox, "违规通知主人"),
                     }),
                     Column({Label("回复内容："),
                             DefaultButton("词汇检测_回复默认", kReplyBox, kDefaultReply)}),
                     TextArea(kReplyBox).Height(84),
                 });
}

}  // namespace

Element KeywordPage() {
  const RuleList rules{.name = "词汇检测_词汇列表",
                       .buttonPrefix = "词汇检测_",
                       .columns = {{"关键词", 150},
                                   {"处理方式", 150},
                                   {"回复方式", 70},
                                   {"回复内容", 245},
                                   {"通知主人", 70}},
                       .entries = kRules,
                       .parse = Parser(CellsOf),
                       .format = Formatter(RuleOf),
                       .compose = Compose,
                       .show = Show,
                       .whenIncomplete = "您有未填写信息 请补全信息后添加",
                       .modifyRenumbers = true};
  return RulePage(rules,
                  {.confirms = true,
                   .load = LoadKeywordPage,
                   .objection = ObjectionToDefaults,
                   .store = StoreDefaults},
                  Column({
                      RuleEditor(rules, "编辑规则", Boxes()),
                      Footer(Hint("*保存时，上方的处理和回复设置也会成为指令添加违禁词的默认配置"),
                             "词汇检测_保存"),
                  }));
}

}  // namespace suiming::window
