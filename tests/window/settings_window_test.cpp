#include <future>
#include <set>

#include "window/frame.h"
#include "window/layout.h"
#include "window_test.h"

namespace suiming::window {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSwitchFile = "全局配置\\分群开关.ini";
constexpr std::string_view kStateFile = "全局配置\\全局配置.ini";

class SettingsWindowTest : public WindowTest {
 protected:
  void AddSecondRobot() {
    host.SetAccounts(R"({"QQlist":{"10001":{"昵称":"穗鸣"},"10002":{"昵称":"二号"}}})");
    host.SetGroups(10002, {{777777, "三群"}});
  }

  void PutLimit(GroupNumber group, std::string_view limit) {
    Put(GroupFile("违规检测", group), "群内提示", "文字检测限制数", limit);
  }
  std::string StoredLimit(GroupNumber group) {
    return Stored(GroupFile("违规检测", group), "群内提示", "文字检测限制数");
  }

  // Opens the window, and returns while its first reload waits for the host, until `release`.
  void OpenWithStalledReload(std::promise<void>& release) {
    const auto reached = std::make_shared<std::promise<void>>();
    const auto calls = std::make_shared<std::atomic<int>>();
    host.Answer("取群成员列表", [=, released = release.get_future().share()](HostArguments) {
      if (++*calls == 1) {
        reached->set_value();
        released.wait();
      }
      return HostResult{};
    });
    window.emplace(GetContext(), desktop);
    while (Shown().Items("组合框2").empty()) {
      desktop.AwaitWake();
      window->TakeDeliveries();
    }
    reached->get_future().wait();
  }
};

TEST_F(SettingsWindowTest, OpeningFillsTheStripAndCreatesTheFolders) {
  AddSecondRobot();
  http.Serve("http://avatar.test/headimg_dl?dst_uin=10001&spec=100", "picture");
  http.Serve("http://quote.test", GbkToUtf8("学而\n时习之"));
  Open();

  EXPECT_THAT(Shown().Items("组合框1"), ElementsAre("10001——穗鸣", "10002——二号"));
  EXPECT_THAT(Shown().Items("组合框2"), ElementsAre("555555——一群", "666666——二群"));
  EXPECT_EQ(Shown().Text("组合框2"), "555555——一群");
  EXPECT_TRUE(Shown().IsChecked("选择框2"));
  EXPECT_EQ(Shown().Text("图片框2"), "picture");
  EXPECT_EQ(Shown().Text("随机一言"), "学而\n时习之");
  for (const char* folder : {"定时系统", "10002\\名片管理", "10001\\问答系统"}) {
    EXPECT_TRUE(files.Write(data.Root() + folder + "\\probe", "", Flush::kNo)) << folder;
  }
}

TEST_F(SettingsWindowTest, TheLastGroupIsRememberedUntilItIsRenamed) {
  Open();
  Choose("组合框2", "666666——二群");
  EXPECT_EQ(Stored(kStateFile, "10001", "上次操作"), "666666——二群");
  EXPECT_FALSE(Shown().IsChecked("选择框2"));

  Open();
  EXPECT_EQ(Shown().Text("组合框2"), "666666——二群");
  host.SetGroups(kRobot, {{kGroup, "一群"}, {kOtherGroup, "新名"}});
  Open();
  EXPECT_EQ(Shown().Text("组合框2"), "555555——一群");

  host.SetGroups(kRobot, {{kGroup, "一群"}, {kOtherGroup, "Team 二"}});
  Put(kStateFile, "10001", "上次操作", "666666——tEAM");
  Open();
  EXPECT_EQ(Shown().Text("组合框2"), "666666——Team 二");
}

TEST_F(SettingsWindowTest, AGroupReloadsItsOwnPagesAndARobotReloadsMore) {
  AddSecondRobot();
  PutLimit(kOtherGroup, "66");
  Open();
  Tick("超级列表框_群号列表", {1});
  Shown().SetText("主人系统_主人账号", "unsaved");

  Choose("组合框2", "666666——二群");
  EXPECT_EQ(Shown().Text("发言检测_字符超过"), "66");
  EXPECT_EQ(Shown().Text("主人系统_主人账号"), "unsaved");
  EXPECT_TRUE(Shown().List("超级列表框_群号列表").rows[1].ticked);

  Choose("组合框1", "10002——二号");
  EXPECT_EQ(Shown().Text("组合框2"), "777777——三群");
  EXPECT_EQ(Shown().Text("主人系统_主人账号"), "");
  EXPECT_THAT(Rows("超级列表框_群号列表"), ElementsAre("777777|三群"));
  Press("发言检测_保存");
  EXPECT_TRUE(data.Has("10002\\违规检测\\777777.ini"));
}

TEST_F(SettingsWindowTest, ARobotWithoutGroupsIsNotChosen) {
  AddSecondRobot();
  host.SetGroups(10002, {});
  Open();
  Shown().SetText("组合框1", "10002——二号");
  EXPECT_THAT(Press("组合框1"), ElementsAre("获取群列表失败，请检测该QQ是否已经登陆"));
  EXPECT_EQ(Shown().Text("组合框1"), "10001——穗鸣");
  EXPECT_EQ(Press("提示系统_保存"), kSaved);
  EXPECT_TRUE(data.Has(GroupFile("提示系统")));
}

TEST_F(SettingsWindowTest, WithoutARobotNothingIsSaved) {
  host.SetAccounts("no json");
  Put("黑白名单\\配置.ini", "全局黑白名单配置", "被踢拉黑", "1");
  Open();
  EXPECT_THAT(std::exchange(desktop.shown, {}),
              ElementsAre("框架未登录任何QQ请登录QQ后重新打开窗口"));
  for (const char* control : {"全局黑白名单_保存", "主人系统_保存", "名片检测_保存", "选择框2"}) {
    EXPECT_EQ(Press(control), kFailed) << control;
  }
  EXPECT_EQ(Stored("黑白名单\\配置.ini", "全局黑白名单配置", "被踢拉黑"), "1");
}

TEST_F(SettingsWindowTest, WithoutAGroupOnlyTheRobotsPagesAreSaved) {
  host.SetGroups(kRobot, {});
  Open();
  EXPECT_EQ(Press("发言检测_保存"), kFailed);
  Shown().SetChecked("选择框2", true);
  EXPECT_EQ(Press("选择框2"), kFailed);
  EXPECT_FALSE(Shown().IsChecked("选择框2"));
  EXPECT_EQ(Press("主人系统_保存"), kSaved);
  EXPECT_THAT(desktop.asked, IsEmpty());
}

TEST_F(SettingsWindowTest, APageThatCouldNotBeReadIsNotSavedOverItsFile) {
  const std::string file = GroupFile("违规检测");
  data.Block(file);
  Open();
  std::filesystem::remove(ReplaceAll(GbkToUtf8((data.Root() + file).Text()), "\\", "/"));
  PutLimit(kGroup, "55");

  EXPECT_EQ(Press("发言检测_保存"), kFailed);
  EXPECT_EQ(StoredLimit(kGroup), "55");
  EXPECT_EQ(Press("提示系统_保存"), kSaved);
}

TEST_F(SettingsWindowTest, SaveWritesTheChosenGroupOrTheTickedOnes) {
  Open();
  Shown().SetText("发言检测_字符超过", "7");
  desktop.answer = true;
  EXPECT_EQ(Press("发言检测_保存"), kFailed);
  EXPECT_THAT(desktop.asked,
              ElementsAre("配置方式: 点击是则将当前配置批量应用到选中群 否则应用到当前配置群号"));
  EXPECT_THAT(Press("名片检测_保存"), IsEmpty());

  Tick("超级列表框_群号列表", {1});
  EXPECT_EQ(Press("发言检测_保存"), kSaved);
  EXPECT_FALSE(data.Has(GroupFile("违规检测")));

  Shown().SetText("发言检测_字符超过", "8");
  desktop.answer = std::nullopt;
  EXPECT_THAT(Press("发言检测_保存"), IsEmpty());
  EXPECT_FALSE(data.Has(GroupFile("违规检测")));
  desktop.answer = false;
  EXPECT_EQ(Press("发言检测_保存"), kSaved);
  EXPECT_EQ(StoredLimit(kGroup), "8");
  EXPECT_EQ(StoredLimit(kOtherGroup), "7");
}

TEST_F(SettingsWindowTest, AFailedWriteIsReportedOnceAfterTheOtherTargets) {
  Open();
  data.Block(GroupFile("违规检测"));
  Shown().SetText("发言检测_字符超过", "7");
  Press("群号_全选");
  desktop.answer = true;
  EXPECT_EQ(Press("发言检测_保存"), kFailed);
  EXPECT_EQ(StoredLimit(kOtherGroup), "7");
  EXPECT_EQ(Press("名片检测_保存"), kFailed);
}

TEST_F(SettingsWindowTest, OnlyTheNewestReloadFillsThePagesAndSaveWaitsForIt) {
  PutLimit(kGroup, "55");
  PutLimit(kOtherGroup, "66");
  std::promise<void> release;
  OpenWithStalledReload(release);
  window->Click("发言检测_保存");
  EXPECT_THAT(desktop.asked, IsEmpty());
  EXPECT_THAT(desktop.shown, IsEmpty());

  Choose("组合框2", "666666——二群");
  release.set_value();
  GetContext().tasks.Stop(Crew::kWindow);
  window->TakeDeliveries();
  EXPECT_EQ(Shown().Text("发言检测_字符超过"), "66");
  EXPECT_EQ(Shown().Text("主人系统_主人账号"), "20001") << "owed by the first reload";
  EXPECT_EQ(Press("主人系统_保存"), kSaved);
}

TEST_F(SettingsWindowTest, ClosingWaitsForNoErrandAndStopsThemAll) {
  http.Stall("http://");
  std::promise<void> release;
  OpenWithStalledReload(release);
  window.reset();
  release.set_value();
  while (GetContext().tasks.IsRunning(Crew::kWindow)) std::this_thread::yield();
  EXPECT_EQ(host.CountCalls("取群成员列表"), 1);
}

TEST_F(SettingsWindowTest, TheGroupSwitchAndTheManagementListFollowEachOther) {
  const auto fromMenu = [this](std::string_view item) {
    desktop.menuChoice = item;
    window->RightClick("超级列表框_管理");
  };
  const auto states = [this] {
    const std::vector<TableRow>& rows = Shown().List("超级列表框_管理").rows;
    return Join({rows[0].cells[8], Stored(kSwitchFile, "10001", "555555"), rows[1].cells[8],
                 Stored(kSwitchFile, "10001", "666666")},
                " ");
  };
  Open();
  Shown().SetChecked("选择框2", false);
  EXPECT_THAT(Press("选择框2"), IsEmpty());
  EXPECT_EQ(states(), "未开启 2 未开启 ");

  Tick("超级列表框_管理", {0});
  fromMenu("反选");
  fromMenu("开启选中群管");
  EXPECT_EQ(states(), "未开启 2 已开启 1");
  EXPECT_FALSE(Shown().IsChecked("选择框2"));

  fromMenu("全选");
  fromMenu("开启选中群管");
  EXPECT_TRUE(Shown().IsChecked("选择框2"));
  fromMenu("复制选中群号");
  EXPECT_EQ(desktop.clipboard, "666666|555555|");
  EXPECT_THAT(desktop.menu, ElementsAre("全选", "反选", "开启选中群管", "关闭选中群管",
                                        "开启选中菜单", "关闭选中菜单", "复制选中群号"));

  data.Block(kSwitchFile);
  fromMenu("关闭选中群管");
  EXPECT_EQ(desktop.shown, kFailed);
  EXPECT_EQ(states(), "已开启  已开启 ");
}

void CollectNames(const Element& element, std::set<std::string>& names) {
  EXPECT_TRUE(element.name.empty() || names.insert(element.name).second) << element.name;
  for (const Element& child : element.children) CollectNames(child, names);
}

TEST_F(SettingsWindowTest, ControlsHaveTheirOwnNamesAndEveryPageFitsTheWindow) {
  Open();
  std::set<std::string> names;
  CollectNames(window->Root(), names);

  const Layout layout([](std::string_view text) { return static_cast<int>(text.size() * 13 / 2); });
  Element pages = *std::ranges::find(window->Root().children, Kind::kStack, &Element::kind);
  const Rect room = std::exchange(pages.bounds, {});
  EXPECT_LE(layout.Measure(pages).width, room.width);
  EXPECT_LE(layout.Measure(pages).height, room.height);
}

}  // namespace
}  // namespace suiming::window
