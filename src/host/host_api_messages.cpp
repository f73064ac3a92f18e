#include "host/host_api.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

// The host's code lacks what the upload kept back from it. Any other answer is an error's text.
std::string CompleteCode(std::string code, std::string_view fields) {
  if (EndsWith(code, "]")) code.insert(code.size() - 1, fields);
  return code;
}

std::string SizeFields(int32_t width, int32_t height) {
  return Concat(",wide=", width, ",high=", height);
}

std::string PictureFields(int32_t width, int32_t height, bool cartoon) {
  return Concat(SizeFields(width, height), ",cartoon=", cartoon ? "true" : "false");
}

std::string TimeField(int32_t time) { return Concat(",time=", time); }

}  // namespace

std::string HostApi::SendGroupMessage(QQ robot, GroupNumber group, std::string_view content,
                                      bool anonymous) const {
  return CallForText("发送群消息", robot, group, content, anonymous);
}

std::string HostApi::SendFriendMessage(QQ robot, QQ friendQQ, std::string_view content,
                                       int64_t* messageRandom, int32_t* messageReq) const {
  return CallForText("发送好友消息", robot, friendQQ, content, messageRandom, messageReq);
}

std::string HostApi::SendGroupTempMessage(QQ robot, GroupNumber group, QQ member,
                                          std::string_view content, int64_t* messageRandom,
                                          int32_t* messageReq) const {
  return CallForText("发送群临时消息", robot, group, member, content, messageRandom, messageReq);
}

std::string HostApi::SendFriendJsonMessage(QQ robot, QQ friendQQ, std::string_view json,
                                           int64_t* messageRandom, int32_t* messageReq) const {
  return CallForText("发送好友json消息", robot, friendQQ, json, messageRandom, messageReq);
}

std::string HostApi::SendGroupJsonMessage(QQ robot, GroupNumber group, std::string_view json,
                                          bool flag) const {
  return CallForText("发送群json消息", robot, group, json, flag);
}

std::string HostApi::SendFriendXmlMessage(QQ robot, QQ friendQQ, std::string_view xml,
                                          int64_t* messageRandom, int32_t* messageReq) const {
  return CallForText("发送好友xml消息", robot, friendQQ, xml, messageRandom, messageReq);
}

std::string HostApi::SendGroupXmlMessage(QQ robot, GroupNumber group, std::string_view xml,
                                         bool flag) const {
  return CallForText("发送群xml消息", robot, group, xml, flag);
}

std::string HostApi::UploadGroupPicture(QQ robot, GroupNumber group, bool flag,
                                        std::string_view picture, int32_t width, int32_t height,
                                        bool cartoon) const {
  return CompleteCode(CallForText("上传群图片", robot, group, flag, HostBytes{picture}),
                      PictureFields(width, height, cartoon));
}

std::string HostApi::UploadFriendPicture(QQ robot, QQ friendQQ, bool flag, std::string_view picture,
                                         int32_t width, int32_t height, bool cartoon) const {
  return CompleteCode(CallForText("上传好友图片", robot, friendQQ, flag, HostBytes{picture}),
                      PictureFields(width, height, cartoon));
}

std::string HostApi::UploadGroupVoice(QQ robot, GroupNumber group, int32_t number,
                                      std::string_view text, std::string_view voice,
                                      int32_t time) const {
  return CompleteCode(CallForText("上传群语音", robot, group, number, text, HostBytes{voice}),
                      TimeField(time));
}

std::string HostApi::UploadFriendVoice(QQ robot, QQ friendQQ, int32_t number, std::string_view text,
                                       std::string_view voice, int32_t time) const {
  return CompleteCode(CallForText("上传好友语音", robot, friendQQ, number, text, HostBytes{voice}),
                      TimeField(time));
}

std::string HostApi::UploadShortVideo(QQ robot, int64_t target, std::string_view text,
                                      std::string_view video, int32_t width, int32_t height,
                                      int32_t time) const {
  return CompleteCode(CallForText("上传小视频", robot, target, text, HostBytes{video}),
                      SizeFields(width, height) + TimeField(time));
}

std::string HostApi::GetPictureUrl(std::string_view pictureCode, QQ robot,
                                   GroupNumber group) const {
  return CallForText("取图片下载地址", pictureCode, robot, group);
}

std::string HostApi::GetGroupShortVideoUrl(QQ robot, GroupNumber group, int64_t number,
                                           std::string_view text1, std::string_view text2,
                                           std::string_view text3) const {
  return CallForText("取群小视频下载地址", robot, group, number, text1, text2, text3);
}

std::string HostApi::GetPrivateShortVideoUrl(QQ robot, QQ friendQQ, std::string_view text1,
                                             std::string_view text2, std::string_view text3) const {
  return CallForText("取私聊小视频下载地址", robot, friendQQ, text1, text2, text3);
}

std::vector<RawRecord> HostApi::GetForwardedChatContent(QQ robot, std::string_view text) const {
  std::vector<RawRecord> contents;
  Call("查看转发聊天记录内容", robot, text, &contents);
  return contents;
}

bool HostApi::RecallGroupMessage(QQ robot, GroupNumber group, int64_t messageRandom,
                                 int32_t messageReq) const {
  return CallForBool("撤回消息_群聊", robot, group, messageRandom, messageReq);
}

bool HostApi::RecallPrivateMessage(QQ robot, QQ friendQQ, int64_t number1, int32_t number2,
                                   int32_t number3) const {
  return CallForBool("撤回消息_私聊本身", robot, friendQQ, number1, number2, number3);
}

bool HostApi::ChangeGroupMessageContent(int32_t number, std::string_view content) const {
  return CallForBool("更改群聊消息内容", number, content);
}

bool HostApi::ChangePrivateMessageContent(int32_t number, std::string_view content) const {
  return CallForBool("更改私聊消息内容", number, content);
}

bool HostApi::SetEssenceMessage(QQ robot, GroupNumber group, int32_t number1,
                                int64_t number2) const {
  return CallForBool("设为精华", robot, group, number1, number2);
}

bool HostApi::ShareMusic(QQ robot, int64_t target, std::string_view text1, std::string_view text2,
                         std::string_view text3, std::string_view text4, std::string_view text5,
                         int32_t number1, int32_t number2) const {
  return CallForBool("分享音乐", robot, target, text1, text2, text3, text4, text5, number1,
                     number2);
}

bool HostApi::SendTypingStatus(QQ robot, int64_t target, int32_t number) const {
  return CallForBool("发送输入状态", robot, target, number);
}

}  // namespace suiming
