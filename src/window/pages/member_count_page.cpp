#include <utility>

#include "settings/join_config_file.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {

Element MemberCountPage() {
  using namespace join;
  Element fields = Column({
      Check("人数控制__人数控制开关", "人数控制").Bind(kControlCount),
      Row({Label("群人数超过："), NumberEdit("人数控制_人数").Bind(kMemberLimit), Label("自动踢出"),
           Combo("人数控制_踢出的人", {kEarliestSpeaker, kEarliestJoiner}).Bind(kRemovalOrder),
           Label("的人")}),
      Grid(2,
           {
               Check("人数控制_分群拉黑", "踢出后分群拉黑").Bind(kListRemoved).Width(160),
               Check("人数控制_分群白名单跳过", "分群白名单跳过人数控制").Bind(kSpareWhiteList),
               Check("人数控制_全局拉黑", "踢出后全局拉黑").Bind(kGlobalListRemoved),
               Check("人数控制_全局白名单跳过", "全局白名单跳过人数控制")
                   .Bind(kSpareGlobalWhiteList),
           }),
      Footer(Hint("*人数控制在群有新人进群时进行检测"), "人数控制_保存", "保存配置"),
  });
  return PageOf({.file = kFile}, Box("人数控制", std::move(fields)));
}

}  // namespace suiming::window
