#include <utility>

#include "settings/violation_config_file.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {

Element CardCheckPage() {
  const violation::Check& check = violation::kCardCheck;
  Element fields = Grid(
      2,
      {
          Label("名片包含："),
          Row({Edit("名片检测_名片包含").Bind(check.limit), Hint("*多个关键词用|分割").Width(130)}),
          Label("更改名片为："),
          Row({Edit("名片检测_更改名片").Bind(violation::kReplacementCard),
               Hint("*留空则不更改名片").Width(130)}),
          Label("并执行："),
          Row({ActionCombo("名片检测_名片检测执行").Bind(check.action), Label("禁言："),
               NumberEdit("名片检测_禁言时间").Bind(check.muteMinutes), Label("分钟")}),
          Label("提示语句："),
          TextArea("名片检测_提示").Bind(check.reply),
      });
  return PageOf({.file = violation::kFile},
                Box("名片检测", Column({
                                    Check("名片检测_名片检测", "发言检测名片").Bind(check.enabled),
                                    std::move(fields),
                                    Footer(Blank(), "名片检测_保存", "保存配置"),
                                })));
}

}  // namespace suiming::window
