#include "host/host_api.h"

namespace suiming {

std::string HostApi::UploadGroupFile(QQ robot, GroupNumber group, std::string_view text1,
                                     std::string_view text2) const {
  return CallForText("上传群文件", robot, group, text1, text2);
}

std::string HostApi::CreateGroupFolder(QQ robot, GroupNumber group,
                                       std::string_view folderName) const {
  return CallForText("创建群文件夹", robot, group, folderName);
}

std::string HostApi::RenameGroupFolder(QQ robot, GroupNumber group, std::string_view text1,
                                       std::string_view text2) const {
  return CallForText("重命名群文件夹", robot, group, text1, text2);
}

std::string HostApi::DeleteGroupFolder(QQ robot, GroupNumber group, std::string_view text) const {
  return CallForText("删除群文件夹", robot, group, text);
}

std::string HostApi::DeleteGroupFile(QQ robot, GroupNumber group, std::string_view text1,
                                     std::string_view text2) const {
  return CallForText("删除群文件", robot, group, text1, text2);
}

std::string HostApi::SaveGroupFileToCloud(QQ robot, GroupNumber group,
                                          std::string_view text) const {
  return CallForText("保存文件到微云", robot, group, text);
}

std::string HostApi::MoveGroupFile(QQ robot, GroupNumber group, std::string_view text1,
                                   std::string_view text2, std::string_view text3) const {
  return CallForText("移动群文件", robot, group, text1, text2, text3);
}

std::string HostApi::GetGroupFileList(QQ robot, GroupNumber group, std::string_view text,
                                      std::vector<RawRecord>& files) const {
  return CallForText("取群文件列表", robot, group, text, &files);
}

std::string HostApi::GetGroupFileUrl(QQ robot, GroupNumber group, std::string_view text1,
                                     std::string_view text2) const {
  return CallForText("取群文件下载地址", robot, group, text1, text2);
}

bool HostApi::ForwardGroupFileToGroup(QQ robot, GroupNumber source, GroupNumber target,
                                      std::string_view text) const {
  return CallForBool("群文件转发至群", robot, source, target, text);
}

bool HostApi::ForwardGroupFileToFriend(QQ robot, GroupNumber group, QQ friendQQ,
                                       std::string_view text1, std::string_view text2,
                                       int64_t number, int32_t* out1, int64_t* out2,
                                       int32_t* out3) const {
  return CallForBool("群文件转发至好友", robot, group, friendQQ, text1, text2, number, out1, out2,
                     out3);
}

bool HostApi::ForwardFriendFileToFriend(QQ robot, int64_t number1, int64_t number2,
                                        std::string_view text1, std::string_view text2,
                                        int64_t number3, int32_t* out1, int64_t* out2,
                                        int32_t* out3) const {
  return CallForBool("好友文件转发至好友", robot, number1, number2, text1, text2, number3, out1,
                     out2, out3);
}

}  // namespace suiming
