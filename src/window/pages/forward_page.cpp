#include "settings/forward_rule_file.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"
#include "window/pages/rule_list.h"

namespace suiming::window {
namespace {

constexpr std::string_view kWatchedGroups = "信息转发_监控群";
constexpr std::string_view kWatchedSenders = "信息转发_监控QQ";
constexpr std::string_view kBlockedWords = "信息转发_屏蔽词";
constexpr std::string_view kKeywords = "信息转发_关键词";
constexpr std::string_view kReplacements = "信息转发_替换词";
constexpr std::string_view kTargetGroups = "信息转发_发送群";
constexpr std::string_view kPrefix = "信息转发_转发前缀";
constexpr std::string_view kSuffix = "信息转发_转发后缀";

Cells CellsOf(const ForwardRule& rule) {
  return ToCells({rule.watchedGroups, rule.watchedSenders, rule.blockedWords, rule.keywords,
                  rule.replacements, rule.targetGroups, rule.prefix, rule.suffix});
}

ForwardRule RuleOf(const TableRow& row) {
  return {row.Cell(1), row.Cell(2), row.Cell(3), row.Cell(4),
          row.Cell(5), row.Cell(6), row.Cell(7), row.Cell(8)};
}

Cells Compose(Form& form) {
  if (form.Text(kWatchedGroups).empty() || form.Text(kTargetGroups).empty()) return {};
  const auto orNone = [&form](std::string_view box) -> std::string_view {
    return form.Text(box).empty() ? forwarding::kNone : form.Text(box);
  };
  return CellsOf({form.Text(kWatchedGroups), orNone(kWatchedSenders), orNone(kBlockedWords),
                  orNone(kKeywords), orNone(kReplacements), form.Text(kTargetGroups),
                  StoreLineBreaks(orNone(kPrefix)), StoreLineBreaks(orNone(kSuffix))});
}

void Show(const TableRow& row, Form& form) {
  const auto showOptional = [&form](std::string_view box, std::string_view field) {
    form.SetText(box, field == forwarding::kNone ? "" : field);
  };
  const ForwardRule rule = RuleOf(row);
  form.SetText(kWatchedGroups, rule.watchedGroups);
  showOptional(kWatchedSenders, rule.watchedSenders);
  showOptional(kBlockedWords, rule.blockedWords);
  showOptional(kKeywords, rule.keywords);
  showOptional(kReplacements, rule.replacements);
  form.SetText(kTargetGroups, rule.targetGroups);
  showOptional(kPrefix, RestoreLineBreaks(rule.prefix));
  showOptional(kSuffix, RestoreLineBreaks(rule.suffix));
}

Element Hinted(std::string_view box, std::string_view hint) {
  return Row({Edit(box), Hint(hint).Width(140)});
}

Element Boxes() {
  return Grid(4, {
                     Label("监控群："),
                     Hinted(kWatchedGroups, "监控多个群用|分割"),
                     Label("发送群："),
                     Hinted(kTargetGroups, "发送多个群用|分割"),
                     Label("监控QQ："),
                     Hinted(kWatchedSenders, "留空表示监控所有人"),
                     Label("替换词："),
                     Hinted(kReplacements, "格式1*2 多个用|分割"),
                     Label("屏蔽词："),
                     Hinted(kBlockedWords, "留空表示不检测屏蔽词"),
                     Label("关键词："),
                     Hinted(kKeywords, "留空表示转发全部信息"),
                     Label("转发前缀："),
                     TextArea(kPrefix).Height(68),
                     Label("转发后缀："),
                     TextArea(kSuffix).Height(68),
                 });
}

}  // namespace

Element ForwardPage() {
  const RuleList rules{.name = "信息转发_转发列表",
                       .buttonPrefix = "信息转发_",
                       .columns = {{"监控群", 100},
                                   {"监控QQ", 100},
                                   {"屏蔽词", 100},
                                   {"关键词", 100},
                                   {"替换词", 100},
                                   {"发送群", 100},
                                   {"前缀", 170},
                                   {"后缀", 170}},
                       .entries = forwarding::kRules,
                       .parse = Parser(CellsOf),
                       .format = Formatter(RuleOf),
                       .compose = Compose,
                       .show = Show,
                       .whenIncomplete = "监控发送群不可留空",
                       .shortEntries = RuleList::Trace::kBlankRow};
  return RulePage(rules, {.reloadedBy = ReloadKind::kEverything},
                  Column({
                      RuleEditor(rules, "编辑转发规则", Boxes()),
                      Footer(Hint("*所有账号共用这些规则，保存后才会生效"), "信息转发_保存"),
                  }));
}

}  // namespace suiming::window
