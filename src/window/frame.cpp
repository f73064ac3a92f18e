#include "window/frame.h"

#include <array>
#include <utility>

#include "settings/group_switch_file.h"
#include "window/page.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

constexpr std::string_view kPages = "高级选择夹2";

struct PageButton {
  std::string_view name;
  std::string_view caption;
};

constexpr auto kPageButtons = std::to_array<PageButton>({
    {"主页", "主页"},
    {"功能", "功能"},
    {"管理", "管理"},
    {"定时", "定时"},
    {"转发", "转发"},
    {"黑白", "黑白"},
    {"统计", "数据"},
    {"其他", "其他"},
});

Element FeaturePages() {
  return Tabs("高级选择夹1", {
                                 {"审核系统", JoinReviewPage()},
                                 {"提示系统", NoticePage()},
                                 {"邀请系统", InvitationPage()},
                                 {"发言检测", SpeechCheckPage()},
                                 {"词汇检测", KeywordPage()},
                                 {"群管菜单", MenuPage()},
                                 {"指令系统", CommandPage()},
                                 {"问答系统", QaPages()},
                                 {"签到系统", SignInPage()},
                                 {"黑白名单", BlackWhiteListPage()},
                                 {"撤回系统", RecallPage()},
                                 {"名片管理", Column({CardCheckPage(), MemberCountPage()})},
                             });
}

// In the order of their buttons.
Element Pages() {
  return Stack(kPages, {
                           OwnerPage(),
                           Row({FeaturePages(), GroupListPanel().Width(233)}),
                           ManagementPage(),
                           TimedPage(),
                           ForwardPage(),
                           GlobalListPage(),
                           StatisticsPage(),
                           ToolsPage(),
                       });
}

void LoadGroupSwitch(const Context&, Settings& settings, Form& form) {
  form.SetChecked(kGroupSwitch, group_switch::IsOn(settings, settings.Group()));
}

void OnGroupSwitchClicked(PageEvent& event) {
  const bool on = event.form.IsChecked(kGroupSwitch);
  event.form.SetChecked(kGroupSwitch, !on);  // Until the file has it.
  WriteNow(event, [&](Settings& settings) {
    return event.group != 0 && SwitchGroup(settings, event.form, event.group, on);
  });
}

}  // namespace

Element Frame(Handler onRobotChosen, Handler onGroupChosen) {
  Elements parts = {
      Picture(kAvatar).At({11, 8, 50, 50}),
      Label("获取一言中").Named(kQuote).At({120, 8, 768, 32}),
      Label("账号:").At({86, 43, 36, kLineHeight}),
      Combo(kRobotSelector, {}).OnClick(std::move(onRobotChosen)).At({126, 43, 258, kLineHeight}),
      Label("群号:").At({533, 43, 36, kLineHeight}),
      Combo(kGroupSelector, {}).OnClick(std::move(onGroupChosen)).At({572, 43, 245, kLineHeight}),
      Check(kGroupSwitch, "分群开关")
          .OnClick(OnGroupSwitchClicked)
          .Saving()
          .At({827, 43, 80, kLineHeight}),
  };
  for (size_t index = 0; index < kPageButtons.size(); ++index) {
    const auto [name, caption] = kPageButtons[index];
    const auto onClick = [index](PageEvent& event) { ShowPage(event.form, index); };
    const int x = 20 + 130 * static_cast<int>(index);
    parts.push_back(FlatButton(name, caption, onClick).At({x, 72, 100, 30}));
  }
  const auto minimise = [](PageEvent& event) { event.desktop.Minimise(); };
  const auto close = [](PageEvent& event) { event.desktop.Close(); };
  parts.push_back(Pages().At({0, 111, kWindowSize.width - 2, kWindowSize.height - 2 - 111}));
  parts.push_back(FlatButton("最小化", "-", minimise).At({915, 0, 63, 40}));
  parts.push_back(FlatButton("关闭", "×", close).At({978, 0, 63, 40}));
  return PageOf({.load = LoadGroupSwitch}, Canvas(std::move(parts)));
}

void ShowPage(Form& form, size_t index) {
  form.SetCurrentTab(kPages, index);
  for (size_t each = 0; each < kPageButtons.size(); ++each) {
    form.SetChecked(kPageButtons[each].name, each == index);
  }
}

}  // namespace suiming::window
