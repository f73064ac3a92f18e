#include "events/newcomers.h"

#include "chat/command.h"
#include "chat/red_packet.h"
#include "events/entry_ban.h"
#include "events/newcomer_texts.h"
#include "events/verification.h"
#include "settings/group_switch_file.h"
#include "settings/join_config_file.h"
#include "settings/menu_file.h"
#include "settings/notice_config_file.h"
#include "settings/owner_config_file.h"
#include "settings/settings_copy.h"
#include "settings/statistics_file.h"

namespace suiming {
namespace {

void CountJoin(Group& group) {
  const std::string today = statistics::TotalsSection(group.context.clock.Now());
  BestEffort(group.settings.Edit(statistics::kFile,
                                 [&](IniFile& ini) { ini.Add(today, statistics::kJoinsKey); }));
}

// Nothing is done while a black list that might have kept him out cannot be read: above all, no
// payment.
void Treat(Group& group, QQ member, const NewcomerTexts& texts, bool mayBeBanned) {
  Settings& settings = group.settings;
  const auto isSet = [&](const Setting& setting) { return !settings.Get(setting).empty(); };
  if (mayBeBanned) {
    if (isSet(join::kNewcomerCard) || isSet(join::kNewcomerMuteSeconds) ||
        isSet(join::kNewcomerRedPacket)) {
      LogFailedRead(group);
    }
    return;
  }
  if (isSet(join::kNewcomerCard)) {
    group.host.SetGroupCard(
        group.robot, group.number, member,
        texts.Filled(join::kNewcomerCard,
                     {"[昵称]", "[月]", "[日]", "[性别]", "[国家]", "[省份]", "[城市]", "[年龄]"}));
  }
  if (isSet(join::kNewcomerMuteSeconds)) {
    group.Mute(member, std::chrono::seconds(settings.GetInt64(join::kNewcomerMuteSeconds)));
  }
  if (isSet(join::kNewcomerRedPacket)) {
    SendRedPacket(group, member, settings.GetInt32(join::kNewcomerRedPacket));
  }
}

void Welcome(Group& group, QQ member, const NewcomerTexts& texts) {
  if (group.settings.IsOn(notice::kWelcome.enabled)) {
    group.Say(
        texts.Filled(notice::kWelcome.text,
                     {"[at新人QQ]", "[新人昵称]", "[新人QQ]", "[性别]", "[等级]", "[年龄]",
                      "[国家]", "[省份]", "[城市]", "[群人数]", "[群名]", "[群号]", "[个签]",
                      "[时间]", "[换行]", "[头像]", "[操作QQ]", "[操作QQ昵称]", "[at操作QQ]"}));
  }
  if (group.settings.IsOn(notice::kPrivateWelcome.enabled)) {
    const std::string text =
        texts.Filled(notice::kPrivateWelcome.text,
                     {"[新人昵称]", "[新人QQ]", "[换行]", "[性别]", "[等级]", "[年龄]", "[国家]",
                      "[省份]", "[城市]", "[群人数]", "[群名]", "[群号]", "[个签]", "[时间]",
                      "[头像]", "[操作QQ]", "[操作QQ昵称]", "[at操作QQ]"});
    group.host.SendGroupTempMessage(group.robot, group.number, member, text);
  }
}

}  // namespace

bool HandleMemberJoined(Group& group, const Arrival& arrival) {
  const QQ member = arrival.member;
  // A list that cannot be read can only let in one who should have been kept out.
  const EntryBanSearch bans = FindEntryBan(group.settings, member);
  if (bans.ban) {
    if (group.Kick(member)) group.Say(Concat(Mention(member), bans.ban->notice));
    return true;
  }
  CountJoin(group);

  NewcomerTexts texts(group, member, arrival.nickname, arrival.groupName);
  texts.Define("[操作QQ]", arrival.operatorQQ);
  texts.Define("[操作QQ昵称]", FromMember(arrival.operatorNickname));
  texts.Define("[at操作QQ]", Mention(arrival.operatorQQ));
  if (group.settings.IsOn(join::kVerify)) Challenge(group, member, texts);
  Treat(group, member, texts, bans.unread);
  Welcome(group, member, texts);
  return !bans.unread;
}

void HandleRobotJoined(Group& group) {
  Settings& settings = group.settings;
  if (settings.IsOn(owner_config::kSwitchOnNewGroup)) {
    BestEffort(group_switch::Set(settings, group.number, true));
  }
  if (settings.IsOn(owner_config::kOpenMenuInNewGroup))
    BestEffort(settings.Set(menu::kEnabled, kOn));
  const GroupNumber model = settings.GetInt64(owner_config::kTemplateGroup);
  if (model == 0) return;
  Settings source = settings.ForGroup(model);
  const CopyResult copied = CopyGroupSettings(source, settings);
  if (copied == CopyResult::kNotRead) {
    LogFailedRead(group, source);
    LogFailedRead(group);
  }
  if (copied == CopyResult::kNotSaved) LogFailedSave(group);
}

}  // namespace suiming
