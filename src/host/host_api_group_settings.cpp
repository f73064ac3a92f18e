#include <algorithm>
#include "host/host_api.h"

namespace suiming {
namespace {

constexpr std::string_view kDefaultSignInForm =
    "template_data=&gallery_info=%7B%22category_id%22%3A9%2C%22page%22%3A0%2C%22pic_id%22%3A124%7D"
    "&template_id=%7B%7D&client=2&lgt=0&lat=0&poi=&pic_id="
    "&text=%E5%AD%A6%E4%B9%A0%E6%89%93%E5%8D%A1";

int32_t ModeOr(int32_t mode, int32_t fallback) { return mode >= 0 && mode <= 2 ? mode : fallback; }

}  // namespace

bool HostApi::SetGroupPermNewGroupChat(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("群权限_发起新的群聊", robot, group, on);
}

bool HostApi::SetGroupPermTempSession(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("群权限_发起临时会话", robot, group, on);
}

bool HostApi::SetGroupPermUploadFile(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("群权限_上传文件", robot, group, on);
}

bool HostApi::SetGroupPermUploadAlbum(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("群权限_上传相册", robot, group, on);
}

bool HostApi::SetGroupPermInviteFriends(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("群权限_邀请好友加群", robot, group, on);
}

bool HostApi::SetGroupPermAnonymousChat(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("群权限_匿名聊天", robot, group, on);
}

bool HostApi::SetGroupPermHonest(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("群权限_坦白说", robot, group, on);
}

bool HostApi::SetGroupPermNewMemberHistory(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("群权限_新成员查看历史消息", robot, group, on);
}

bool HostApi::SetGroupPermInviteMode(QQ robot, GroupNumber group, int32_t mode) const {
  return CallForBool("群权限_邀请方式设置", robot, group, mode);
}

bool HostApi::SetGroupPermCardRule(QQ robot, GroupNumber group, std::string_view rule) const {
  return CallForBool("群权限_设置群昵称规则", robot, group, rule);
}

bool HostApi::SetGroupPermSpeakRate(QQ robot, GroupNumber group, int32_t rate) const {
  return CallForBool("群权限_设置群发言频率", robot, group, std::max(rate, 0));
}

bool HostApi::SetGroupPermSearchMode(QQ robot, GroupNumber group, int32_t mode) const {
  return CallForBool("群权限_设置群查找方式", robot, group, ModeOr(mode, 1));
}

bool HostApi::SetGroupName(QQ robot, GroupNumber group, std::string_view name) const {
  return CallForBool("修改群名称", robot, group, name);
}

bool HostApi::SetGroupRemark(QQ robot, GroupNumber group, std::string_view remark) const {
  return CallForBool("置群聊备注", robot, group, remark);
}

bool HostApi::UploadGroupAvatar(QQ robot, GroupNumber group, std::string_view picture) const {
  return CallForBool("上传群头像", robot, group, HostBytes{picture});
}

std::string HostApi::SendGroupNotice(QQ robot, GroupNumber group, std::string_view text1,
                                     std::string_view text2, std::string_view picture,
                                     std::string_view text3, bool flag1, bool flag2, bool flag3,
                                     bool flag4, bool flag5) const {
  return CallForText("发送群公告", robot, group, text1, text2, text3, flag1, flag2, flag3, flag4,
                     flag5, HostBytes{picture});
}

std::string HostApi::GetGroupJoinLink(QQ robot, GroupNumber group) const {
  return CallForText("取加群链接", robot, group);
}

bool HostApi::SetGroupMessageReceive(QQ robot, GroupNumber group, int32_t mode) const {
  return CallForBool("置群消息接收", robot, group, mode);
}

bool HostApi::SetGroupMessageNotify(QQ robot, GroupNumber group, int64_t number,
                                    int32_t mode) const {
  return CallForBool("置群内消息通知", robot, group, number, ModeOr(mode, 2));
}

bool HostApi::PinGroupChat(QQ robot, GroupNumber group, bool pinned) const {
  return CallForBool("群聊置顶", robot, group, pinned);
}

std::string HostApi::GroupClockIn(QQ robot, GroupNumber group) const {
  return CallForText("群聊打卡", robot, group);
}

bool HostApi::GroupSignIn(QQ robot, GroupNumber group, std::string_view form) const {
  return CallForBool("群聊签到", robot, group, form.empty() ? kDefaultSignInForm : form);
}

}  // namespace suiming
