#include "host/host_api.h"

namespace suiming {

std::string HostApi::GetAdminList(QQ robot, GroupNumber group) const {
  return CallForText("取管理层列表", robot, group);
}

std::vector<GroupMemberEntry> HostApi::GetGroupMemberList(QQ robot, GroupNumber group) const {
  std::vector<GroupMemberEntry> members;
  Call("取群成员列表", robot, group, &members);
  return members;
}

std::vector<GroupListEntry> HostApi::GetGroupList(QQ robot) const {
  std::vector<GroupListEntry> groups;
  Call("取群列表", robot, &groups);
  return groups;
}

GroupMemberSummaryRecord HostApi::GetGroupMemberSummary(QQ robot, GroupNumber group) const {
  GroupMemberSummaryRecord summary;
  Call("取群成员简略信息", robot, group, &summary);
  return summary;
}

std::string HostApi::GetGroupMemberInfo(QQ robot, GroupNumber group, QQ member,
                                        RawRecord& info) const {
  return CallForText("取群成员信息", robot, group, member, &info);
}

std::string HostApi::GetGroupMemberOverview(QQ robot, GroupNumber group) const {
  return CallForText("取群成员概况", robot, group);
}

bool HostApi::QueryGroupInfo(QQ robot, GroupNumber group, RawRecord& info) const {
  return CallForBool("查询群信息", robot, group, &info);
}

std::string HostApi::GetGroupNameCached(GroupNumber group) const {
  return CallForText("取群名称_从缓存", std::to_string(group));
}

std::string HostApi::GetGroupCard(QQ robot, GroupNumber group, QQ member) const {
  return CallForText("取群名片", robot, group, member);
}

std::string HostApi::SetGroupCard(QQ robot, GroupNumber group, QQ member,
                                  std::string_view card) const {
  return CallForText("设置群名片", robot, group, member, card);
}

bool HostApi::SetMemberTitle(QQ robot, GroupNumber group, QQ member, std::string_view title) const {
  return CallForBool("设置专属头衔", robot, group, member, title);
}

bool HostApi::SetGroupAdmin(QQ robot, GroupNumber group, QQ member, bool cancel) const {
  return CallForBool("设置管理员", robot, group, member, cancel);
}

bool HostApi::RemoveGroupMember(QQ robot, GroupNumber group, QQ member,
                                bool refuseFurtherRequests) const {
  return CallForBool("删除群成员", robot, group, member, refuseFurtherRequests);
}

bool HostApi::MuteGroupMember(QQ robot, GroupNumber group, QQ member, int32_t seconds) const {
  return CallForBool("禁言群成员", robot, group, member, seconds);
}

bool HostApi::MuteAll(QQ robot, GroupNumber group, bool on) const {
  return CallForBool("全员禁言", robot, group, on);
}

int64_t HostApi::IsMuted(QQ robot, GroupNumber group) const {
  return CallForInt64("是否被禁言", robot, group);
}

void HostApi::HandleGroupVerification(QQ robot, GroupNumber group, QQ requester, int64_t eventSeq,
                                      GroupRequestAction action, FrameworkEventType eventType,
                                      std::string_view reason) const {
  Call("处理群验证事件", robot, group, requester, eventSeq, static_cast<int32_t>(action),
       static_cast<int32_t>(eventType), reason);
}

bool HostApi::InviteFriendToGroup(QQ robot, GroupNumber group, QQ friendQQ, int64_t number) const {
  return CallForBool("邀请好友加群", robot, group, friendQQ, number);
}

std::string HostApi::RequestJoinGroup(QQ robot, GroupNumber group,
                                      std::string_view verificationText) const {
  return CallForText("添加群", robot, group, verificationText);
}

bool HostApi::QuitGroup(QQ robot, GroupNumber group) const {
  return CallForBool("退群", robot, group);
}

bool HostApi::DisbandGroup(QQ robot, GroupNumber group) const {
  return CallForBool("解散群", robot, group);
}

bool HostApi::PokeGroupMember(QQ robot, GroupNumber group, QQ member) const {
  return CallForBool("头像双击_群", robot, group, member);
}

std::string HostApi::GetGroupJoinVerifyType(QQ robot, GroupNumber group) const {
  return CallForText("添加群_取验证类型", robot, group);
}

}  // namespace suiming
