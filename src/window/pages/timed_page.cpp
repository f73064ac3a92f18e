#include <algorithm>
#include <array>

#include "services/timed_messages.h"
#include "settings/timed_message_file.h"
#include "toolkit/text.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"
#include "window/pages/rule_list.h"

namespace suiming::window {
namespace {

using namespace timed;

constexpr std::string_view kDayBox = "定时系统_日";
constexpr std::string_view kHourBox = "定时系统_时";
constexpr std::string_view kMinuteBox = "定时系统_分";
constexpr std::string_view kKindBox = "定时系统_发送类型";
constexpr std::string_view kTargetsBox = "定时系统_发送目标";
constexpr std::string_view kRobotBox = "定时系统_使用QQ";
constexpr std::string_view kContentBox = "定时系统_发送内容";

Cells CellsOf(const TimedMessageEntry& entry) {
  return ToCells({entry.robot, entry.targets, entry.time, entry.kind, entry.content});
}

TimedMessageEntry EntryOf(const TableRow& row) {
  return {.time = row.Cell(3),
          .kind = row.Cell(4),
          .targets = row.Cell(2),
          .content = row.Cell(5),
          .robot = row.Cell(1)};
}

// The box's number and its unit; nothing for an empty box. The box loses a zero that pads.
std::string TakeTimePart(Form& form, std::string_view box, std::string_view unit) {
  std::string number = form.Text(box);
  if (number.size() == 2 && number[0] == '0' && IsDigit(number[1])) number.erase(0, 1);
  form.SetText(box, number);
  return number.empty() ? number : Concat(number, unit);
}

Cells Compose(Form& form) {
  const auto isEmpty = [&form](std::string_view box) { return form.Text(box).empty(); };
  if (std::ranges::any_of(std::array{kMinuteBox, kRobotBox, kTargetsBox}, isEmpty)) return {};
  if (!isEmpty(kDayBox) && isEmpty(kHourBox)) return {};  // Such a time would never come.

  const std::string& kind = form.Text(kKindBox);
  return CellsOf({.time = Concat(TakeTimePart(form, kDayBox, kDayUnit),
                                 TakeTimePart(form, kHourBox, kHourUnit),
                                 TakeTimePart(form, kMinuteBox, kMinuteUnit)),
                  .kind = kind,
                  .targets = form.Text(kTargetsBox),
                  .content = IsMuteKind(kind) ? kind : StoreLineBreaks(form.Text(kContentBox)),
                  .robot = form.Text(kRobotBox)});
}

void ShowTime(std::string_view time, Form& form) {
  const bool monthly = Contains(time, kDayUnit);
  const bool hourly = !monthly && !Contains(time, kHourUnit);
  form.SetText(kDayBox, TextLeftOf(time, kDayUnit));
  form.SetText(kHourBox,
               monthly ? TextBetween(time, kDayUnit, kHourUnit) : TextLeftOf(time, kHourUnit));
  form.SetText(kMinuteBox, hourly ? ReplaceAll(time, kMinuteUnit, "")
                                  : TextBetween(time, kHourUnit, kMinuteUnit));
}

void Show(const TableRow& row, Form& form) {
  const TimedMessageEntry entry = EntryOf(row);
  ShowTime(entry.time, form);
  if (!IsMuteKind(entry.kind)) form.SetText(kContentBox, RestoreLineBreaks(entry.content));
  form.SetText(kRobotBox, entry.robot);
  form.SetText(kTargetsBox, entry.targets);
  form.SetText(kKindBox, entry.kind);
}

void LoadTimedPage(const Context& context, Settings& settings, Form& form) {
  StartTimedLoop(context);  // Also after 关闭定时, so that what is saved here is carried out.
  form.SetText(kRobotBox, std::to_string(settings.Robot()));
}

Element TimeBoxes() {
  return Row({
      NumberEdit(kDayBox),
      Label(kDayUnit),
      NumberEdit(kHourBox),
      Label(kHourUnit),
      NumberEdit(kMinuteBox),
      Label(kMinuteUnit).Width(24),
      Hint("*日留空表示每天指定时间发送一次"),
      Space(),
      Hint("*时留空表示每个小时发送一次"),
      Space(),
      Hint("*01 02 03等时间请设置为1 2 3"),
  });
}

Element Boxes() {
  return Grid(
      2, {
             Label("发送时间："),
             TimeBoxes(),
             Label("发送类型："),
             Row({Combo(kKindBox, {kGroupMessage, kFriendMessage, kMuteAll, kUnmuteAll}).Width(110),
                  Label("使用QQ  ："), Edit(kRobotBox).Width(130), Label("发送目标："),
                  Edit(kTargetsBox), Hint("*多个群\\好友用|分割")}),
             Label("发送内容："),
             TextArea(kContentBox).Height(100),
         });
}

}  // namespace

Element TimedPage() {
  const RuleList tasks{.name = "定时系统_定时列表",
                       .buttonPrefix = "定时系统_",
                       .columns = {{"框架QQ", 100},
                                   {"发送目标", 100},
                                   {"发送时间", 100},
                                   {"发送类型", 100},
                                   {"发送内容", 318}},
                       .entries = kEntries,
                       .parse = Parser(CellsOf),
                       .format = Formatter(EntryOf),
                       .compose = Compose,
                       .show = Show,
                       .whenIncomplete = "添加失败，您有未填写选项",
                       .shortEntries = RuleList::Trace::kNone,
                       .savesEmptyCells = true};
  return RulePage(
      tasks, {.reloadedBy = ReloadKind::kEverything, .load = LoadTimedPage},
      Column({
          RuleEditor(tasks, "编辑定时任务", Boxes()),
          Footer(Hint("*所有账号共用这些任务，保存后才会生效"), "定时系统_保存", "保存配置"),
      }));
}

}  // namespace suiming::window
