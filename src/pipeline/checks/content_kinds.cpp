#include <algorithm>
#include <array>

#include "chat/command_form.h"
#include "pipeline/checks/penalty.h"
#include "pipeline/checks/qr_scan.h"
#include "pipeline/checks/stages.h"
#include "toolkit/regex.h"

namespace suiming {
namespace {

// A message that is no text, known by holding all of some markers.
struct SpecialKind {
  std::string_view name;
  Setting recalled;
  std::array<std::string_view, 5> markers;  // Those that are not needed stay empty.
};

constexpr auto kSpecialKinds = std::to_array<SpecialKind>({
    {"小程序信息", violation::kRecallMiniProgram, {"{", "app", "view", "ver", "prompt"}},
    {"文件信息", violation::kRecallFile, {"[file,fileId=", "fileName=", "fileSize="}},
    {"视频信息", violation::kRecallVideo, {"[litleVideo,linkParam=", "hash1=", "hash2="}},
    {"XML信息", violation::kRecallXml, {"<?xml", "version=", "encoding="}},
    {"语音信息", violation::kRecallVoice, {"[Audio,hash=", "token=", "url="}},
    {"涂鸦信息", violation::kRecallGraffiti, {"[Graffiti,ModelId=", "hash=", "url="}},
    {"成员打卡", violation::kRecallCheckIn, {"[customNode,key=", "val=", "]"}},
    {"红包信息", violation::kRecallRedPacket, {"[redpack,listid=", "authkey=", "title="}},
    {"厘米秀信息", violation::kRecallLimiShow, {"[limiShow", "name=", "type="}},
});

const SpecialKind* FindSpecialKind(std::string_view text) {
  const auto isInText = [text](std::string_view marker) { return Contains(text, marker); };
  for (const SpecialKind& kind : kSpecialKinds) {
    if (std::ranges::all_of(kind.markers, isInText)) return &kind;
  }
  return nullptr;
}

bool HoldsLink(std::string_view text) {
  static const Regex kLink(R"([a-zA-z]+://[^\s]*)");
  return !kLink.First(text).empty();
}

// The last of the reasons that the group has switched on; empty when there is none.
std::string_view ReasonToRecall(const Inspection& inspection, const SpecialKind* special) {
  const ScannedContent& scan = inspection.scan;
  const auto isOn = [&](const Setting& setting) { return inspection.settings.IsOn(setting); };
  const auto showsQrCode = [&](std::string_view code) {
    return ShowsQrCode(inspection.group, code);
  };

  std::string_view reason;
  if (scan.hasMention && isOn(violation::kRecallMention)) reason = "包含at信息";
  if (scan.isReply && isOn(violation::kRecallReply)) reason = "回复信息";
  if (special) {
    if (isOn(special->recalled)) reason = special->name;
  } else {
    const std::string_view number = FindQQNumber(scan.scanText);
    if (!number.empty()) inspection.group.host.OutputLog(number);
    if (!number.empty() && isOn(violation::kRecallNumber)) reason = "包含号码";
    if (isOn(violation::kRecallLink) && HoldsLink(scan.scanText)) reason = "包含网址";
  }
  if (!scan.pictures.empty() && isOn(violation::kRecallPicture)) reason = "包含图片";
  if (reason.empty() && isOn(violation::kRecallQrCode) &&
      std::ranges::any_of(scan.pictures, showsQrCode)) {
    reason = "包含二维码";
  }
  return reason;
}

}  // namespace

Verdict CheckSpecialContent(const Inspection& inspection) {
  const SpecialKind* special = FindSpecialKind(inspection.scan.scanText);
  const std::string_view reason = ReasonToRecall(inspection, special);
  if (reason.empty()) return special ? Verdict::kSpared : Verdict::kNothingFound;
  if (IsExempt(inspection)) return Verdict::kSpared;

  Recall(inspection);
  ViolationNotice(inspection, violation::kSpecialRecallReport, "违规信息", "撤回信息", reason,
                  inspection.message.content);
  return Verdict::kActed;
}

}  // namespace suiming
