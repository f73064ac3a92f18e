#include <utility>

#include "settings/violation_config_file.h"
#include "toolkit/text.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

struct SpeechCheck {
  std::string_view title;
  const violation::Check& settings;
  std::string_view enabled;  // The controls' names, less the page's.
  std::string_view action;
  std::string_view stem;  // Of the mute minutes and the reply.
};

std::string Name(std::string_view control) { return Concat("发言检测_", control); }

Element Limit(std::string_view control, const Setting& setting) {
  return NumberEdit(Name(control)).Bind(setting);
}

Element ReplyRow(std::string_view stem, const Setting& setting, std::string_view defaultText) {
  const std::string box = Name(Concat(stem, "提示"));
  return Row({Label("提示："), TextArea(box).Bind(setting, defaultText),
              DefaultButton(Name(Concat(stem, "默认")), box, defaultText).Width(48)});
}

Element CheckEditor(const SpeechCheck& box, Elements limit) {
  const violation::Check& check = box.settings;
  return Box(
      box.title,
      Column({
          Row({Check(Name(box.enabled), box.title).Bind(check.enabled), Space(),
               Row(std::move(limit))}),
          Row({Label("执行："), ActionCombo(Name(box.action)).Bind(check.action), Space(),
               Label("禁言："), Limit(Concat(box.stem, "禁言"), check.muteMinutes), Label("分钟")}),
          ReplyRow(box.stem, check.reply, check.defaultReply),
      }));
}

Element Unit(std::string_view text) { return Label(text).Width(24); }

Element WarningEditor() {
  return Box(
      "警告模式",
      Column({
          Row({Check(Name("警告模式开关"), "警告模式").Bind(violation::kWarningMode), Space(),
               Label("警告达到："), Limit("警告次数", violation::kWarningLimit), Label("次 踢出")}),
          ReplyRow("警告", violation::kWarningKickReply, violation::kDefaultWarningKickReply),
      }));
}

}  // namespace

Element SpeechCheckPage() {
  Element checks = Grid(
      2,
      {
          CheckEditor(
              {"文字检测", violation::kTextCheck, "文字检测开关", "字符检测执行", "字符"},
              {Label("字符超过："), Limit("字符超过", violation::kTextCheck.limit), Unit("字")}),
          CheckEditor(
              {"行数检测", violation::kLineCheck, "行数检测开关", "行数检测执行", "行数"},
              {Label("行数超过："), Limit("行数超过", violation::kLineCheck.limit), Unit("行")}),
          CheckEditor(
              {"图片检测", violation::kPictureCheck, "图片检测开关", "图片检测执行", "图片"},
              {Label("图片超过："), Limit("图片超过", violation::kPictureCheck.limit), Unit("张")}),
          CheckEditor(
              {"重复检测", violation::kRepeatCheck, "重复检测开关", "重复执行", "重复"},
              {Label("重复发言："), Limit("重复条数", violation::kRepeatCheck.limit), Unit("条")}),
          CheckEditor({"刷屏检测", violation::kFloodCheck, "限制发言开关", "限制执行", "限制"},
                      {Limit("限制时间", violation::kFloodSeconds), Label("秒内发言"),
                       Limit("限制条数", violation::kFloodCheck.limit), Unit("条")}),
          WarningEditor(),
      });
  Element report = ReportEditor(Check(Name("违规信息通知QQ开关"), "违规信息通知QQ："),
                                Name("违规信息通知QQ"), violation::kViolationReport);
  return PageOf({.file = violation::kFile, .confirms = true},
                Column({std::move(checks), Footer(std::move(report), Name("保存"))}));
}

}  // namespace suiming::window
