#include "screen/screen_test.h"
// These need the declarations above.
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>

#include "platform/win32/wide.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

using namespace user;

std::string ClipboardText() {
  Await("the clipboard", [] { return OpenClipboard(nullptr) != FALSE; });
  HANDLE memory = GetClipboardData(CF_UNICODETEXT);
  std::string text = memory ? Gbk(static_cast<const wchar_t*>(GlobalLock(memory))) : "";
  GlobalUnlock(memory);
  CloseClipboard();
  return text;
}

// As the file manager does it, which drops only on a window that accepts files.
void DropFile(HWND target, std::string_view path) {
  ASSERT_NE(GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  const std::wstring wide = Wide(path);
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + (wide.size() + 2) * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  *drop = {.pFiles = sizeof(DROPFILES), .fWide = TRUE};
  std::ranges::copy(wide, reinterpret_cast<wchar_t*>(drop + 1));
  GlobalUnlock(memory);
  PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

void AwaitText(HWND control, const std::string& text) {
  Await(text, [&] { return TextOf(control) == text; });
}

TEST_F(ScreenTest, QuestionsAddedByChatAreEditedInTheirListAndAnswered) {
  SwitchOn();
  Host host(dll);
  host.Say(kGroup, kOwner, "添加精准问问过时答旧");
  host.Say(kGroup, kOwner, "添加精准问问几点答三点");
  OpenWindow window(host);
  window.AwaitPages();
  Click(Control(window, "功能"));
  ClickTab(ControlOfClass(window, WC_TABCONTROLW), 7);
  HWND question = Field(window, "问：");
  HWND list = GetWindow(Control(window, "编辑问答"), GW_HWNDPREV);

  Click(question);
  Type("你好");
  Click(Field(window, "答："));
  Type("一");
  PressKey(VK_RETURN);
  Type("二");
  Click(Control(window, "添加"));
  ClickRow(list, 1);
  AwaitText(question, "几点");
  Click(question);
  Type("了");
  Click(Control(window, "修改"));
  ClickRow(list, 0);
  Click(Control(window, "删除"));
  Click(Control(window, "保存配置"));
  Answer("配置方式", IDNO);
  Click(Control(window, "×"));
  window.AwaitEnd();

  host.Actions().Take();
  for (const char* message : {"过时", "几点", "几点了", "你好"}) host.Say(kGroup, kMember, message);
  EXPECT_THAT(host.Actions().Take(),
              testing::ElementsAre("发送群消息 200001 三点", "发送群消息 200001 一\r\n二"));
}

TEST_F(ScreenTest, TheToolsUseTheMenuTheClipboardTheFileDialogAndADrop) {
  folder.Write("图 片.png", "");
  Host host(dll);
  OpenWindow window(host);
  window.AwaitPages();
  Click(Control(window, "其他"));
  HWND choose = Control(window, "选择图片");
  HWND code = GetWindow(choose, GW_HWNDPREV);

  ClickRow(ControlOfClass(window, WC_LISTVIEWW), 4);
  ClickMenuItem(0);
  EXPECT_EQ(Answer("信息："), "复制成功");
  EXPECT_EQ(ClipboardText(), "[时间][@全体]");

  DropFile(code, "D:\\图\\a b.png");
  AwaitText(code, "[picFile,path=D:\\图\\a b.png]");

  const std::string picture = (folder.Root() + "图 片.png").Text();
  Click(choose);
  Click(ControlOfClass(ControlOfClass(nullptr, L"#32770"), WC_EDITW));
  Type(picture);
  PressKey(VK_RETURN);
  AwaitText(code, Concat("[picFile,path=", picture, "]"));
}

}  // namespace
}  // namespace suiming::stand_in
