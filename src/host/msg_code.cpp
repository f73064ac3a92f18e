#include "host/msg_code.h"

#include "host/reply_content.h"
#include "toolkit/text.h"

namespace suiming {

std::string MsgCode::BuildAtCode(int64_t qq, bool trailingBlank) {
  return Concat("[@", qq, trailingBlank ? "] " : "]");
}

std::string MsgCode::BuildAtAllCode() { return "[@all]"; }

std::string MsgCode::BuildPictureFileCode(std::string_view path) {
  return Concat("[picFile,path=", path, "]");
}

std::string MsgCode::BuildFlashPictureFileCode(std::string_view path) {
  return Concat("[flashPicFile,path=", path, "]");
}

std::string MsgCode::BuildAudioFileCode(std::string_view path) {
  return Concat("[AudioFile,path=", path, "]");
}

std::string MsgCode::BuildPictureShowCode(std::string_view hash, std::optional<int32_t> showType,
                                          int32_t wide, int32_t high, bool cartoon) {
  constexpr int32_t kDefaultShowType = 40000;
  return Concat("[picShow,hash=", hash, ",showtype=", showType.value_or(kDefaultShowType),
                ",wide=", wide, ",high=", high, ",cartoon=", cartoon ? "true" : "false", "]");
}

// "litle" is how the host spells it.
std::string MsgCode::BuildShortVideoCode(std::string_view linkParam, std::string_view hash1,
                                         std::string_view hash2, int32_t wide, int32_t high,
                                         int32_t time) {
  return Concat("[litleVideo,linkParam=", linkParam, ",hash1=", hash1, ",hash2=", hash2,
                ",wide=", wide, ",high=", high, ",time=", time, "]");
}

std::string MsgCode::BuildFaceCode(int32_t id, std::string_view name) {
  return Concat("[Face,Id=", id, ",name=", name, "]");
}

std::string MsgCode::BuildBqFaceCode(int32_t id) { return Concat("[bq", id, "]"); }

std::string MsgCode::BuildSmallFaceCode(int32_t id, std::string_view name) {
  return Concat("[smallFace,name=", name, ",Id=", id, "]");
}

std::string MsgCode::BuildBigFaceCode(int32_t id, std::string_view name, std::string_view hash,
                                      std::string_view flag) {
  return Concat("[bigFace,Id=", id, ",name=", name, ",hash=", hash, ",flag=", flag, "]");
}

std::string MsgCode::BuildDiceCode(int32_t point) {
  return BuildBigFaceCode(11464, Concat("[随机骰子]", point >= 1 && point <= 6 ? point : 6),
                          "4823D3ADB15DF08014CE5D6796B76EE1", "c7f3b05e1d8a4962");
}

std::string MsgCode::BuildRockPaperScissorsCode(int32_t choice) {
  return BuildBigFaceCode(11415, Concat("[猜拳]", choice >= 1 && choice <= 3 ? choice : 1),
                          "83C8A293AE65CA140F348120A77448EE", "5a81c2d04b7f3e96");
}

std::string MsgCode::BuildShakeCode(int32_t id, int32_t type, std::string_view name) {
  return Concat("[Shake,name=", name, ",Type=", type, ",Id=", id, "]");
}

std::string MsgCode::BuildLimitedShowCode(int32_t id, int32_t type, std::string_view name,
                                          int64_t object) {
  return Concat("[limiShow,Id=", id, ",name=", name, ",type=", type, ",object=", object, "]");
}

std::string MsgCode::BuildFlashWordCode(std::string_view desc, std::string_view resid,
                                        std::string_view prompt) {
  return Concat("[flashWord,Desc=", desc, ",Resid=", resid, ",Prompt=", prompt, "]");
}

std::string MsgCode::BuildHonestCode(int64_t toUin, std::string_view toNick, std::string_view desc,
                                     std::string_view time, std::string_view random,
                                     int32_t bgType) {
  return Concat("[Honest,ToUin=", toUin, ",ToNick=", toNick, ",Desc=", desc, ",Time=", time,
                ",Random=", random, ",Bgtype=", bgType, "]");
}

std::string MsgCode::BuildGraffitiCode(int32_t modelId, std::string_view hash,
                                       std::string_view url) {
  return Concat("[Graffiti,ModelId=", modelId, ",hash=", hash, ",url=", url, "]");
}

std::string MsgCode::BuildStickerCode(std::string_view x, std::string_view y,
                                      std::string_view width, std::string_view height,
                                      std::string_view rotate, int32_t sendTime, int32_t req,
                                      int64_t random) {
  return Concat("[Sticker,X=", x, ",Y=", y, ",Width=", width, ",Height=", height,
                ",Rotate=", rotate, ",Req=", req, ",Random=", random, ",SendTime=", sendTime, "]");
}

std::string MsgCode::BuildShareCode(bool toFriend, int64_t id) {
  return Concat("[Share,ID=", id, ",Type=", toFriend ? "Friend" : "Group", "]");
}

std::string MsgCode::BuildReplyCode(std::string& content, int64_t sender, int32_t sendTime,
                                    int32_t req, int64_t random) {
  content = WithoutReplyCodes(content);
  return Concat("[Reply,Content=", EncodeReplyContent(content), ",SendQQID=", sender, ",Req=", req,
                ",Random=", random, ",SendTime=", sendTime, "]");
}

}  // namespace suiming
