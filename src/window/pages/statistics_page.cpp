#include "host/host_api.h"
#include "platform/clock.h"
#include "settings/statistics_file.h"
#include "toolkit/date_time.h"
#include "toolkit/text.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

constexpr std::string_view kYear = "数据统计_年";
constexpr std::string_view kMonth = "数据统计_月";
constexpr std::string_view kDay = "数据统计_日";
constexpr std::string_view kGroups = "数据统计_列表";

// `day` is in the form of DayText, but need not be in the calendar.
void ListDay(const Context& context, const Settings& robot, std::string_view day, Form& form) {
  const std::string name = statistics::TotalsSection(day);
  const Section totals{statistics::kFile, name};
  Table& table = form.List(kGroups);
  for (const GroupListEntry& group : context.host.GetGroupList(robot.Robot())) {
    Settings settings = robot.ForGroup(group.groupNumber);
    const bool readable = settings.IsReadable(statistics::kFile);
    const auto count = [&](std::string_view key) {
      return readable ? settings.GetOr({totals, key}, "0") : std::string(kReadFailed);
    };
    const size_t speakers = Split(settings.Get(totals, statistics::kSpeakersKey), "|").size();
    table.AppendNumbered({std::to_string(group.groupNumber), group.groupName,
                          readable ? std::to_string(speakers) : std::string(kReadFailed),
                          count(statistics::kMessagesKey), count(statistics::kJoinsKey),
                          count(statistics::kLeavesKey), count(statistics::kKicksKey)});
  }
}

void LoadStatisticsPage(const Context& context, Settings& settings, Form& form) {
  const LocalTime now = context.clock.Now();
  const DateTime today(now);
  form.SetText(kYear, std::to_string(today.year));
  form.SetText(kMonth, std::to_string(today.month));
  form.SetText(kDay, std::to_string(today.day));
  ListDay(context, settings, DayText(now), form);
}

void OnStatisticsReadClicked(PageEvent& event) {
  const auto number = [&event](std::string_view box) {
    return ToInt32(Trim(event.form.Text(box)));
  };
  const std::string day = Concat(number(kYear), '-', number(kMonth), '-', number(kDay));
  event.startLoader([day](const Context& context, Settings& settings, Form& form) {
    ListDay(context, settings, day, form);
  });
}

}  // namespace

Element StatisticsPage() {
  return PageOf({.reloadedBy = ReloadKind::kRobot, .load = LoadStatisticsPage},
                Column({
                    Row({Label("日期："), NumberEdit(kYear), Label("年"), NumberEdit(kMonth),
                         Label("月"), NumberEdit(kDay), Label("日"),
                         Button("数据统计_读取", "读取", OnStatisticsReadClicked)}),
                    List(kGroups, {{"序号", 55},
                                   {"群号", 150},
                                   {"群名称", 170},
                                   {"发言人数", 120},
                                   {"发言条数", 120},
                                   {"入群人数", 120},
                                   {"退群人数", 120},
                                   {"被踢人数", 120}}),
                }));
}

}  // namespace suiming::window
