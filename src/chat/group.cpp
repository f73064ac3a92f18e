#include "chat/group.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "chat/avatar.h"
#include "settings/black_white_list_files.h"
#include "settings/command_config_file.h"
#include "settings/group_switch_file.h"
#include "settings/owner_config_file.h"
#include "toolkit/date_time.h"

namespace suiming {
namespace {

std::string SexText(int32_t code) {
  switch (code) {
    case 0: return "男";
    case 1: return "女";
    case 255: return "人妖";
    default: return "";
  }
}

}  // namespace

bool Group::IsSwitchedOn() { return group_switch::IsOn(settings, number); }

void Group::Say(std::string_view text) const { host.SendGroupMessage(robot, number, text); }

bool Group::Kick(QQ member) const { return host.RemoveGroupMember(robot, number, member); }

bool Group::Mute(QQ member, std::chrono::seconds duration) const {
  const int64_t seconds = std::clamp<int64_t>(duration.count(), INT32_MIN, INT32_MAX);
  return host.MuteGroupMember(robot, number, member, static_cast<int32_t>(seconds));
}

bool Group::IsOwner(QQ qq) {
  return HasEntry(settings.Get(owner_config::kOwnerList), "|", std::to_string(qq));
}

bool Group::IsSuperAdmin(QQ qq) {
  return HasEntry(settings.Get(command_config::kSuperAdminList), "|", std::to_string(qq));
}

bool Group::IsAdmin(QQ qq) { return HasEntry(AdminList(), kLineBreak, std::to_string(qq)); }

bool Group::IsManagement(QQ qq) { return IsOwner(qq) || IsSuperAdmin(qq) || IsAdmin(qq); }

bool Group::MayBeManagement(QQ qq) {
  if (IsManagement(qq)) return true;
  const bool owners = settings.IsReadable(owner_config::kFile);
  const bool superAdmins = settings.IsReadable(command_config::kFile);
  return !owners || !superAdmins;
}

std::optional<bool> Group::IsListedSpeaker(QQ member) {
  return settings.SwitchedListHolds(lists::kKickSpeakers, lists::kBlackListFile, member);
}

std::optional<bool> Group::IsTargeted(QQ member) {
  return settings.TryIsOn({command_config::kTargeted, std::to_string(member)});
}

bool Group::IsOwnedByRobot() { return FirstLine(AdminList()) == std::to_string(robot); }

const std::string& Group::AdminList() {
  if (adminList_.empty()) adminList_ = host.GetAdminList(robot, number);
  return adminList_;
}

Value Group::NicknameOf(QQ qq) const {
  return FromMember([this, qq] { return host.ForceGetNickname(robot, qq); });
}

Value Group::AvatarOf(QQ qq) const {
  return [this, qq] { return MakeAvatarCode(context, robot, number, std::to_string(qq)); };
}

ProfileValues Group::ProfileOf(QQ qq) const {
  const auto known = std::make_shared<std::optional<FriendInfoRecord>>();
  const auto profile = [this, qq, known]() -> const FriendInfoRecord& {
    if (!*known) *known = host.QueryFriendInfo(robot, qq);
    return **known;
  };
  return {
      .sex = [profile] { return SexText(profile().sex); },
      .level = [profile] { return std::to_string(profile().level); },
      .age = [profile] { return std::to_string(profile().age); },
      .country = FromMember([profile] { return profile().country; }),
      .province = FromMember([profile] { return profile().province; }),
      .city = FromMember([profile] { return profile().city; }),
      .signature = FromMember([profile] { return profile().signature; }),
  };
}

Value Group::MemberCount() const {
  return [this] { return std::to_string(host.GetGroupMemberSummary(robot, number).memberCount); };
}

Value Group::TimeNow() const {
  return [this] { return DateTimeText(context.clock.Now()); };
}

}  // namespace suiming
