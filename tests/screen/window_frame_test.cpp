#include "screen/screen_test.h"
// It needs the declarations above.
#include <commctrl.h>

#include "platform/win32/wide.h"
#include "support/win32/loopback_server.h"
#include "toolkit/base64.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

using namespace user;
using testing::HasSubstr;

void ShowSpeechChecks(const OpenWindow& window) {
  window.AwaitPages();
  Click(Control(window, "功能"));
  ClickTab(ControlOfClass(window, WC_TABCONTROLW), 3);
}

TEST_F(ScreenTest, WhatIsSavedToATickedGroupGovernsItsNextMessage) {
  folder.Write("data\\全局配置\\分群开关.ini", "[100000]\r\n200001=1\r\n200002=1\r\n");
  Host host(dll);
  OpenWindow window(host);
  ShowSpeechChecks(window);

  Click(Control(window, "文字检测"));
  Click(Field(window, "字符超过："));
  Type("4");
  PressKey(VK_TAB);  // To the action, whose third item is 撤回.
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  ClickTick(ControlOfClass(window, WC_LISTVIEWW), 1);
  Click(Control(window, "保存"));
  Answer("配置方式", IDYES);
  EXPECT_EQ(Answer("信息："), "保存成功");

  host.Say(kGroup, kMember, "这句话实在太长了");
  EXPECT_THAT(host.Actions().Take(), testing::IsEmpty());
  host.Say(kOtherGroup, kMember, "这句话实在太长了");
  EXPECT_THAT(Join(host.Actions().Take(), "\n"), HasSubstr("你的发言字数超过4字已被撤回"));
}

TEST_F(ScreenTest, TheManagementMenuActsOnTheTickedGroups) {
  Host host(dll);
  OpenWindow window(host);
  window.AwaitPages();
  Click(Control(window, "管理"));
  HWND list = ControlOfClass(window, WC_LISTVIEWW);
  ClickTick(list, 0);
  ClickRow(list, 1);  // Selecting is not ticking.
  Click(list, Button::kRight);
  ClickMenuItem(2);
  HWND groupSwitch = Control(window, "分群开关");
  Await("the switch", [=] { return SendMessageW(groupSwitch, BM_GETCHECK, 0, 0) == BST_CHECKED; });
  EXPECT_EQ(folder.Read("data\\全局配置\\分群开关.ini"), "[100000]\r\n200001=1\r\n");
}

TEST_F(ScreenTest, ItSurvivesHasteAndLeavesNothingBehindThatKeepsTheDllFromLoadingAgain) {
  folder.Write("data\\100000\\违规检测\\200001.ini", "[群内提示]\r\n文字检测限制数=11\r\n");
  folder.Write("data\\100000\\违规检测\\200002.ini", "[群内提示]\r\n文字检测限制数=22\r\n");
  {
    Host host(dll);
    World world = host.CopyWorld();
    for (int64_t qq = 500000; qq < 503000; ++qq) world.GroupOf(kGroup).Admit(qq);  // Slow to load.
    host.SetWorld(world);

    OpenWindow window(host);
    ShowSpeechChecks(window);
    HWND limit = Field(window, "字符超过：");
    HWND groups = Field(window, "群号:");
    Click(groups);
    PressKey(VK_RETURN);
    for (const WORD key : std::initializer_list<WORD>{VK_DOWN, VK_UP, VK_DOWN, VK_UP, VK_DOWN})
      PressKey(key);
    Click(Control(window, "黑白"));
    Control(window, "全局黑名单");
    window.AwaitPages();
    EXPECT_EQ(TextOf(limit), "22");

    Click(groups);
    PressKey(VK_UP);
    PressKey(VK_RETURN);
    Click(Control(window, "×"));
    window.AwaitEnd();

    OpenWindow again(host);
    ShowSpeechChecks(again);
    EXPECT_EQ(TextOf(Field(again, "字符超过：")), "11");
  }
  EXPECT_EQ(GetModuleHandleW(Wide(dll.Utf16()).c_str()), nullptr);

  Host host(dll);
  OpenWindow(host).AwaitPages();
}

TEST_F(ScreenTest, ASecondCallOpensNothingAndAnUnloadClosesEvenAnOpenQuestion) {
  std::optional<Host> host(dll);
  OpenWindow window(*host);
  host->Dll().OnOpenSettings();
  ShowSpeechChecks(window);
  Control(window, "字符超过：");
  Click(Control(window, "保存"));
  AwaitWindow("配置方式");

  host.reset();
  EXPECT_FALSE(IsWindow(window));
  window.AwaitEnd();
  EXPECT_FALSE(folder.Has("data\\100000\\违规检测\\200001.ini"));
}

TEST_F(ScreenTest, TheAvatarIsShownWhileTheQuoteIsStillAwaited) {
  constexpr std::string_view kRedPng =
      "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAIAAABLbSncAAAAEUlEQVQI12P8z4AdMDEMKQkAzUEBD9aGuoAAAAAASUVO"
      "RK5CYII=";
  constexpr std::string_view kRedJpeg =
      "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgICAgMCAgIDAwMDBAYEBAQEBAgGBgUGCQgKCgkICQkKDA8MCgsOCwkJ"
      "DRENDg8QEBEQCgwSExIQEw8QEBD/2wBDAQMDAwQDBAgEBAgQCwkLEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQ"
      "EBAQEBAQEBAQEBAQEBAQEBAQEBD/wAARCAAIAAgDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAACP/EABQQAQAA"
      "AAAAAAAAAAAAAAAAAAD/xAAVAQEBAAAAAAAAAAAAAAAAAAAHCf/EABQRAQAAAAAAAAAAAAAAAAAAAAD/2gAMAwEAAhED"
      "EQA/ADoDFU3/2Q==";
  LoopbackServer server;
  server.Stall("/quote");
  WriteOptions(
      Concat("AvatarEndpoint=", server.Url(), "\r\nQuoteEndpointUrl=", server.Url("/quote")));
  Host host(dll);
  for (const std::string_view picture : {kRedPng, kRedJpeg}) {
    server.Serve("/headimg_dl", Base64Decode(picture).value_or(""));
    const OpenWindow window(host);
    Await("the avatar", [&window] {
      HDC dc = GetWindowDC(window);
      const COLORREF centre = GetPixel(dc, 36, 33);
      ReleaseDC(window, dc);
      return GetRValue(centre) > 240 && GetGValue(centre) < 16;
    });
    window.AwaitPages();
    Control(window, "获取一言中");
  }
}

}  // namespace
}  // namespace suiming::stand_in
