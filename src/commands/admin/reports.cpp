#include "commands/admin/reports.h"

#include <vector>

#include "chat/ranking.h"
#include "settings/statistics_file.h"
#include "toolkit/script_json_document.h"

namespace suiming::admin {

Outcome ReportStatus(Call& call) {
  ScriptJsonDocument accounts;
  accounts.Load(call.group.host.GetFrameworkQQ());
  const auto field = [&](std::string_view name) {
    return accounts.GetText(Concat("QQlist[", call.group.robot, "].", name));
  };
  const std::string traffic = field("收发信息");
  const std::string levelText = field("等级信息");
  std::vector<std::string_view> level = Split(levelText, "|");
  level.resize(4);

  return call.Reply({{"[收到信息]", TextBetween(traffic, "收:", ",发")},
                     {"[发送信息]", TextBetween(traffic, "发:", ",速")},
                     {"[收发速度]", TextRightOf(traffic, "速:")},
                     {"[登录状态]", field("登录状态")},
                     {"[昵称]", FromMember(field("昵称"))},
                     {"[框架QQ]", call.group.robot},
                     {"[当前等级]", level[0]},
                     {"[今日活跃]", level[1]},
                     {"[今日成长]", level[2]},
                     {"[距离升级]", level[3]},
                     {"[在线时间]", TextLeftOf(traffic, "收:")},
                     {"[登录IP]", field("登录IP")}});
}

Outcome ReportToday(Call& call) {
  if (!call.settings.IsReadable(statistics::kFile)) return call.ReadFailed();
  const std::string day = statistics::TotalsSection(call.group.context.clock.Now());
  const Section totals{statistics::kFile, day};
  const auto total = [&](std::string_view key) { return call.settings.GetOr({totals, key}, "0"); };
  const std::string speakers = call.settings.Get(totals, statistics::kSpeakersKey);
  return call.Reply({{"[入群人数]", total(statistics::kJoinsKey)},
                     {"[退群人数]", total(statistics::kLeavesKey)},
                     {"[被踢人数]", total(statistics::kKicksKey)},
                     {"[今日发言人数]", Split(speakers, "|").size()},
                     {"[今日发言条数]", total(statistics::kMessagesKey)}});
}

Outcome RankSpeakers(Call& call) {
  const std::string day = statistics::SpeakerSection(call.group.context.clock.Now());
  std::optional<std::vector<RankEntry>> counts =
      StoredCounts(call.settings, {statistics::kFile, day});
  if (!counts) return call.ReadFailed();
  const std::string ranking = RankingText(call.group, std::move(*counts), "条");
  return call.Reply({{"[排行数据]", FromMember(ranking + "本排名只显示今日发言前十名")}});
}

}  // namespace suiming::admin
