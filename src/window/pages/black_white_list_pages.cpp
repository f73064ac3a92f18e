#include <utility>

#include "settings/black_white_list_files.h"
#include "toolkit/text.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

using namespace lists;

constexpr int kLabelWidth = 88;

// Turns what is typed into `separator` into line breaks in the list box. `colour` is "黑" or "白".
Element ReplaceRow(std::string_view page, std::string_view colour, Element separator) {
  const auto replace = [list = Concat(page, "_", colour, "名单"),
                        box = separator.name](PageEvent& event) {
    event.form.SetText(list, ReplaceAll(event.form.Text(list), event.form.Text(box), kLineBreak));
  };
  return Row({Label(Concat("将", colour, "名单内：")).Width(kLabelWidth), std::move(separator),
              Label("替换为换行"), Button(Concat(page, "_", colour, "替换"), "替换", replace)});
}

Element GroupBlackListOptions() {
  return Column({
      Grid(2,
           {
               Check("黑白名单_被踢拉黑", "成员被踢拉黑").Bind(kListKicked).Width(140),
               Check("黑白名单_退群拉黑", "成员退群拉黑").Bind(kListLeavers),
               Check("黑白名单_拒绝黑名单进群", "拒绝黑名单进群").Bind(kRefuseEntry),
               Check("黑白名单_发言检测黑名单", "发言检测黑名单").Bind(kKickSpeakers),
               Check("黑白名单_黑名单自检", "进行黑名单自检").Bind(kSelfCheck),
               Check("黑白名单_全局黑名单自检", "对本群进行全局黑名单自检")
                   .Bind(kSelfCheckGlobalList),
               Check("黑白名单_自检静默处理", "自检静默处理").Bind(kAnnounceSelfCheck),
           }),
      Row({Label("拒绝进群理由：").Width(kLabelWidth),
           Edit("黑白名单_拒绝理由").Bind(kRefusalReason)}),
      ReplaceRow("黑白名单", "黑", Edit("黑白名单_黑替换符").Bind(kBlackSeparator)),
      Hint("*此分割符将作为添加全局\\分群黑名单分割符空则为换行"),
  });
}

Element GroupWhiteListOptions() {
  return Column({
      Check("黑白名单_白名单跳过检测", "跳过发言检测").Bind(kSkipChecks),
      ReplaceRow("黑白名单", "白", Edit("黑白名单_白替换符").Bind(kWhiteSeparator)),
      Hint("*此分割符将作为添加全局\\分群白名单分割符空则为换行"),
  });
}

Element GlobalBlackListOptions() {
  return Column({
      Row({
          Check("全局黑白名单_被踢拉黑", "成员被踢拉黑").Bind(kGlobalListKicked).Width(140),
          Check("全局黑白名单_退群拉黑", "成员退群拉黑").Bind(kGlobalListLeavers).Width(140),
          Check("全局黑白名单_拒绝黑名单进群", "拒绝黑名单进群").Bind(kGlobalRefuseEntry),
      }),
      Row({Label("拒绝进群理由：").Width(kLabelWidth),
           Edit("全局黑白名单_拒绝理由").Bind(kGlobalRefusalReason)}),
      ReplaceRow("全局黑白名单", "黑", Edit("全局黑白名单_黑替换符")),
  });
}

Element GlobalWhiteListOptions() {
  return Column({
      Check("全局黑白名单_白名单跳过检测", "跳过发言检测").Bind(kGlobalSkipChecks),
      ReplaceRow("全局黑白名单", "白", Edit("全局黑白名单_白替换符")),
  });
}

}  // namespace

Element BlackWhiteListPage() {
  return PageOf({.file = kOptions.file},
                Column({
                    Grid(2, {Box("黑名单", TextArea("黑白名单_黑名单").Bind(kBlackListFile)),
                             Box("白名单", TextArea("黑白名单_白名单").Bind(kWhiteListFile)),
                             Box("黑名单操作", GroupBlackListOptions()),
                             Box("白名单操作", GroupWhiteListOptions())}),
                    Footer(Hint("*每行一个QQ，名单只保存到当前群"), "黑白名单_保存"),
                }));
}

Element GlobalListPage() {
  return PageOf(
      {.reloadedBy = ReloadKind::kRobot, .file = kGlobalOptions.file, .confirms = true},
      Column({
          Grid(2, {Box("全局黑名单", TextArea("全局黑白名单_黑名单").Bind(kGlobalBlackListFile)),
                   Box("全局白名单", TextArea("全局黑白名单_白名单").Bind(kGlobalWhiteListFile)),
                   Box("黑名单操作", GlobalBlackListOptions()),
                   Box("白名单操作", GlobalWhiteListOptions())}),
          Footer(Hint("*每行一个QQ，对所有账号的所有群生效"), "全局黑白名单_保存"),
      }));
}

}  // namespace suiming::window
