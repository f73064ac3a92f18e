#include "chat/command.h"
#include "pipeline/checks/picture_download.h"
#include "pipeline/checks/stages.h"
#include "settings/violation_config_file.h"

namespace suiming {
namespace {

void SendCopy(const Inspection& inspection, std::string_view picture) {
  const Group& group = inspection.group;
  const QQ receiver = inspection.settings.GetInt64(violation::kFlashRestoreReport.receiver);
  const std::string code = group.host.UploadFriendPicture(group.robot, receiver, false, picture);
  group.host.SendFriendMessage(group.robot, receiver,
                               Concat("群", group.number, "发现闪照信息\r\n发送QQ：",
                                      inspection.sender, "\r\n闪照信息：", code));
}

}  // namespace

Verdict RestoreFlashPhoto(const Inspection& inspection) {
  Group& group = inspection.group;
  Settings& settings = inspection.settings;
  const QQ sender = inspection.sender;
  if (!settings.IsOn(violation::kFlashRestore.enabled) ||
      !Contains(inspection.message.content, "[flashPic,hash=")) {
    return Verdict::kNothingFound;
  }
  if (settings.IsOn(violation::kFlashRestoreSparesAdmins) && group.IsAdmin(sender)) {
    return Verdict::kSpared;
  }
  // It shows his picture, which his kick would have kept out; the checks after it go on.
  if (IsHeldBack(group, sender)) return Verdict::kNothingFound;

  const std::string picture = DownloadPicture(group, inspection.message.content);
  if (settings.IsOn(violation::kFlashRestoreReport.enabled)) SendCopy(inspection, picture);
  const std::string code = group.host.UploadGroupPicture(group.robot, group.number, false, picture);
  group.Say(Fill(settings.Get(violation::kFlashRestore.text),
                 {{"[at发送QQ]", Mention(sender)},
                  {"[群号]", group.number},
                  {"[群名]", FromMember(inspection.message.groupName)},
                  {"[发送QQ]", sender},
                  {"[昵称]", group.NicknameOf(sender)},
                  LineBreakVariable(),
                  {"[图片]", code},
                  {"[头像]", group.AvatarOf(sender)}}));
  return Verdict::kActed;
}

}  // namespace suiming
