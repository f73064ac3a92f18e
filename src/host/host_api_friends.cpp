#include "host/host_api.h"
#include "json/document.h"

namespace suiming {
namespace {

std::optional<std::string> CodeText(std::optional<int32_t> code, int32_t highest) {
  if (!code) return std::nullopt;
  return std::to_string(*code >= 1 && *code <= highest ? *code : 1);
}

std::string ProfileRequest(const ProfileChanges& changes) {
  JsonDocument request = JsonDocument::NewObject();
  const auto set = [&request](std::string_view path, const std::optional<std::string>& value) {
    if (value) request.SetString(path, *value);
  };
  set("info.昵称", changes.nickname);
  set("info.性别", CodeText(changes.sex, 2));
  set("info.生日", changes.birthday);
  set("info.职业", CodeText(changes.occupation, 14));
  set("info.公司", changes.company);
  set("info.所在地", changes.location);
  set("info.家乡", changes.homeTown);
  set("info.邮箱", changes.email);
  set("info.个人说明", changes.personalNote);
  return request.Serialize();
}

}  // namespace

std::string HostApi::ForceGetNickname(QQ robot, QQ qq) const {
  return CallForText("强制取昵称", robot, std::to_string(qq));
}

FriendInfoRecord HostApi::QueryFriendInfo(QQ robot, QQ qq) const {
  FriendInfoRecord info;
  Call("查询好友信息", robot, qq, &info);
  return info;
}

std::string HostApi::SendProfileLike(QQ robot, QQ qq) const {
  return CallForText("QQ点赞", robot, qq);
}

void HostApi::HandleFriendVerification(QQ robot, QQ requester, int64_t eventSeq,
                                       FriendRequestAction action) const {
  Call("处理好友验证事件", robot, requester, eventSeq, static_cast<int32_t>(action));
}

std::string HostApi::AddFriend(QQ robot, QQ qq, std::string_view verificationText,
                               std::string_view text) const {
  return CallForText("添加好友", robot, qq, verificationText, text);
}

std::string HostApi::DeleteFriend(QQ robot, QQ friendQQ) const {
  return CallForText("删除好友", robot, friendQQ);
}

std::string HostApi::SetFriendBlocked(QQ robot, QQ friendQQ, bool blocked) const {
  return CallForText("置屏蔽好友", robot, friendQQ, blocked);
}

std::string HostApi::SetFriendSpecialCare(QQ robot, QQ friendQQ, bool specialCare) const {
  return CallForText("置特别关心好友", robot, friendQQ, specialCare);
}

std::vector<FriendInfoRecord> HostApi::GetFriendList(QQ robot) const {
  std::vector<FriendInfoRecord> friends;
  Call("取好友列表", robot, &friends);
  return friends;
}

std::string HostApi::GetFriendVerifyType(QQ robot, QQ qq) const {
  return CallForText("添加好友_取验证类型", robot, qq);
}

bool HostApi::SetFriendVerifyMode(QQ robot, int32_t mode, std::string_view text) const {
  return CallForBool("置好友验证方式", robot, mode, text);
}

std::string HostApi::GetFriendOnlineStatus(QQ robot, QQ friendQQ) const {
  return CallForText("取好友在线状态", robot, friendQQ);
}

std::string HostApi::GetNicknameCached(QQ qq) const {
  return CallForText("取昵称_从缓存", std::to_string(qq));
}

std::string HostApi::GetSignature(QQ robot, QQ qq) const {
  return CallForText("取个性签名", robot, qq);
}

bool HostApi::SetNickname(QQ robot, std::string_view nickname) const {
  return CallForBool("修改昵称", robot, nickname);
}

bool HostApi::SetSignature(QQ robot, std::string_view signature, std::string_view text) const {
  return CallForBool("修改个性签名", robot, signature, text);
}

bool HostApi::UpdateProfile(QQ robot, const ProfileChanges& changes) const {
  return CallForBool("修改资料", robot, ProfileRequest(changes));
}

std::string HostApi::UploadAvatar(QQ robot, std::string_view picture) const {
  return CallForText("上传头像", robot, HostBytes{picture});
}

std::string HostApi::UploadPhotoWallPicture(QQ robot, std::string_view picture) const {
  return CallForText("上传照片墙图片", robot, HostBytes{picture});
}

std::string HostApi::SendFreeGift(QQ robot, GroupNumber group, QQ member, int32_t gift) const {
  return CallForText("发送免费礼物", robot, group, member, gift);
}

void HostApi::CallFriend(QQ robot, QQ friendQQ) const { Call("打好友电话", robot, friendQQ); }

bool HostApi::PokeFriend(QQ robot, QQ friendQQ) const {
  return CallForBool("头像双击_好友", robot, friendQQ);
}

bool HostApi::PinPrivateChat(QQ robot, QQ friendQQ, bool pinned) const {
  return CallForBool("私聊置顶", robot, friendQQ, pinned);
}

std::string HostApi::SearchAccount(QQ robot, std::string_view text) const {
  return CallForText("账号搜索", robot, text);
}

bool HostApi::SetOnlineStatus(QQ robot, int32_t number1, int32_t number2, int32_t number3) const {
  return CallForBool("设置在线状态", robot, number1, number2, number3);
}

bool HostApi::SetLocationSharing(QQ robot, int64_t target, double number1, double number2,
                                 bool on) const {
  return CallForBool("设置位置共享", robot, target, number1, number2, on);
}

bool HostApi::ReportCurrentLocation(QQ robot, int64_t target, double number1,
                                    double number2) const {
  return CallForBool("上报当前位置", robot, target, number1, number2);
}

}  // namespace suiming
