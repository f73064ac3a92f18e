/*
 * Reports changes in the robot's own standing to the owner and announces changes of administrators
 * in the group. Promotion and demotion run through NotifyRankChange and differ only in the
 * RankChange constant that they pass. Being muted or removed leads to a report alone. Every
 * message depends on its own switch in the group's settings.
 */
#include "events/standing_changes.h"

#include "events/owner_channel.h"
#include "settings/notice_config_file.h"
#include "settings/owner_config_file.h"

namespace suiming {
namespace {

// `what` completes the sentence: for a group named A with number 123, "被踢出" gives
// "报告主人：我在群A(123)被踢出".
void ReportToOwner(Group& group, std::string_view groupName, const Setting& wanted,
                   std::string_view what) {
  if (!group.settings.IsOn(wanted)) return;
  OwnerChannel(group.host, group.settings)
      .Tell(Concat("报告主人：我在群", groupName, "(", group.number, ")", what));
}

// Ties the report to the owner, with its switch, to the group notice for the same event, so that
// the two cannot be mixed up between promotion and demotion.
struct RankChange {
  Setting reportWanted;
  std::string_view report;
  NoticeSetting notice;
};

constexpr RankChange kPromotion{owner_config::kReportPromoted, "被设置为管理", notice::kPromoted};
constexpr RankChange kDemotion{owner_config::kReportDemoted, "被解除管理", notice::kDemoted};

void NotifyRankChange(const RankChange& change, Group& group, std::string_view groupName, QQ member,
                      std::string_view nickname) {
  // The report and the notice are independent: when the robot itself is promoted, either, both or
  // neither may go out.
  if (member == group.robot) ReportToOwner(group, groupName, change.reportWanted, change.report);
  if (!group.settings.IsOn(change.notice.enabled)) return;
  // The text comes from the settings, and each placeholder in it is replaced: "[管理QQ]上任" for
  // member 123 becomes "123上任". The group name and nickname are worded by other people and so go
  // in through FromMember, unlike the numbers.
  group.Say(Fill(group.settings.Get(change.notice.text),
                 {LineBreakVariable(),
                  {"[群名]", FromMember(groupName)},
                  {"[管理QQ]", member},
                  {"[群号]", group.number},
                  {"[at管理QQ]", Mention(member)},
                  {"[时间]", group.TimeNow()},
                  {"[管理昵称]", FromMember(nickname)},
                  {"[头像]", group.AvatarOf(member)}},
                 Case::kExact));
}

}  // namespace

void NotifyAdminSet(Group& group, std::string_view groupName, QQ member,
                    std::string_view nickname) {
  NotifyRankChange(kPromotion, group, groupName, member, nickname);
}

void NotifyAdminRemoved(Group& group, std::string_view groupName, QQ member,
                        std::string_view nickname) {
  NotifyRankChange(kDemotion, group, groupName, member, nickname);
}

void NotifyRobotMuted(Group& group, std::string_view groupName, QQ operatorQQ,
                      std::string_view operatorNickname, QQ muted) {
  // Other members' mutes arrive here too and end at this check.
  if (muted != group.robot) return;
  ReportToOwner(group, groupName, owner_config::kReportMuted,
                Concat("被", operatorNickname, "（", operatorQQ, "）禁言"));
}

// Goes to the owner only, because a robot that has been removed can no longer speak in the group.
void ReportRobotRemoved(Group& group, std::string_view groupName) {
  ReportToOwner(group, groupName, owner_config::kReportKicked, "被踢出");
}

}  // namespace suiming
