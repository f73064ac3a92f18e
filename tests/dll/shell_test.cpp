#include <filesystem>
#include <thread>

#include "dll/dll_test.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kNullText = nullptr;
constexpr std::string_view kSwitchFile = "data\\全局配置\\分群开关.ini";
constexpr const char* kSwitchedOn = "发送群消息 200001 [@100001] 开启成功！";

bool IsLoaded(const Path& dll) { return GetModuleHandleW(Wide(dll.Utf16()).c_str()); }

TEST_F(DllTest, TheOwnerSwitchesAGroupOnWhoeverRemovesTheArguments) {
  for (const Convention convention :
       {Convention::kHostRemovesArguments, Convention::kPluginRemovesArguments}) {
    folder.Write(kSwitchFile, "");
    Host host(dll, {.convention = convention});

    host.Say(kGroup, kMember, "开启群管");
    EXPECT_THAT(host.Actions().Take(), IsEmpty());
    EXPECT_EQ(folder.Read(kSwitchFile), "");

    host.Say(kGroup, kOwner, "开启群管");
    EXPECT_THAT(host.Actions().Take(), ElementsAre(kSwitchedOn));
    EXPECT_EQ(folder.Read(kSwitchFile), "[100000]\r\n200001=1\r\n");
  }
}

TEST_F(DllTest, HearsOfEvents) {
  SwitchOn();
  folder.Write("data\\100000\\提示系统\\200001.ini",
               "[群内提示]\r\n退群提示开关=1\r\n退群提示语句=[退群昵称]([退群QQ])走了\r\n");
  Host host(dll);
  host.Raise({.type = EventType::kMemberLeft, .group = kGroup, .targetQQ = kMember});
  EXPECT_THAT(host.Actions().Take(), ElementsAre("发送群消息 200001 小明(100003)走了"));
}

TEST_F(DllTest, AnswersTheHandshakeWhateverItIsGiven) {
  Host host(dll);
  for (const char* description : {"{\"发送群消息\":", "\xFF\xFE\x81", "[1]", "", kNullText}) {
    EXPECT_THAT(host.Dll().Initialise(description, nullptr),
                StartsWith(R"({"sdkv":"2.8.8.1","appname":"穗鸣免费群管")"));
    host.Say(kGroup, kOwner, "开启群管");
  }
  EXPECT_THAT(host.Actions().Take(), IsEmpty());
  EXPECT_THAT(folder.Read(kSwitchFile), HasSubstr("200001=1"));
}

TEST_F(DllTest, SurvivesNullTextsAndInvalidGbk) {
  SwitchOn();
  Host host(dll);
  const PluginDll& plugin = host.Dll();
  for (const char* text : {kNullText, "\x81", "\xFF\xFF[@\x80", "开启群管\xD6"}) {
    for (const int64_t qq : {kOwner, kMember}) {
      EXPECT_EQ(plugin.OnGroupMessage(GroupMessageRecord({qq, kGroup, 1, 1, text, text, text})), 0);
      EXPECT_EQ(plugin.OnPrivateMessage(PrivateMessageRecord({qq, 0, text, text})), 0);
      EXPECT_EQ(plugin.OnPrivateMessage(PrivateMessageRecord({qq, kGroup, text, text})), 0);
    }
    for (int32_t type = 0; type <= 105; ++type) {
      const EventFields event = {
          EventType{type}, kGroup, kMember, kMember, 1, text, text, text, text};
      EXPECT_EQ(plugin.OnFrameworkEvent(EventRecord(event)), 0);
    }
  }
  EXPECT_THAT(host.Actions().Take(), testing::Not(testing::Contains(StartsWith("输出日志"))));

  host.Say(kGroup, kOwner, "开启群管");
  EXPECT_THAT(host.Actions().Take(), testing::Contains(kSwitchedOn));
}

TEST_F(DllTest, ReportsADataDirectoryThatCannotBeWritten) {
  folder.Write("data\\全局配置", "a file where the folder belongs");
  Host host(dll);
  host.Say(kGroup, kOwner, "开启群管");
  EXPECT_THAT(host.Actions().Take(),
              testing::UnorderedElementsAre(
                  testing::AllOf(StartsWith("输出日志"), HasSubstr("全局配置\\分群开关.ini")),
                  "发送群消息 200001 [@100001] 失败 原因：保存失败"));
}

TEST_F(DllTest, WithoutOptionsKeepsItsDataWhereTheHostStoodAtLoad) {
  namespace fs = std::filesystem;
  FileSystem().Remove(folder.Root() + "suiming.ini");
  const fs::path before = fs::current_path();
  fs::current_path((folder.Root() + "data").Utf16());
  Host host(dll);
  fs::current_path(before);

  host.Say(kGroup, kOwner, "开启群管");
  EXPECT_THAT(folder.Read(kSwitchFile), HasSubstr("200001=1"));
}

TEST_F(DllTest, SaysWhichDataDirectoryItUsesWhenItsOptionsCannotBeRead) {
  namespace fs = std::filesystem;
  folder.Block("suiming.ini");
  const fs::path before = fs::current_path();
  fs::current_path((folder.Root() + "data").Utf16());
  Host host(dll);
  fs::current_path(before);

  EXPECT_THAT(host.Actions().Take(),
              testing::ElementsAre("输出日志 读取失败：" + folder.Root().Text() + "suiming.ini",
                                   "输出日志 使用数据目录：" + folder.Root().Text() + "data\\"));
  host.Say(kGroup, kOwner, "开启群管");
  EXPECT_THAT(folder.Read(kSwitchFile), HasSubstr("200001=1"));
}

TEST_F(DllTest, LosesNoSwitchToMessagesOnSeveralThreads) {
  Host host(dll);
  {
    std::vector<std::jthread> threads(8);
    int64_t group = kGroup;
    for (std::jthread& thread : threads) {
      thread = std::jthread(&Host::Say, &host, group++, kOwner, "开启群管");
    }
  }
  EXPECT_EQ(CountSubText(folder.Read(kSwitchFile), "=1\r\n"), 8);
}

TEST_F(DllTest, StaysUsableThroughItsLifeCycleAndThenLeavesTheProcess) {
  {
    Host host(dll);
    const PluginDll& plugin = host.Dll();
    for (const auto callback :
         {&PluginDll::OnDisable, &PluginDll::OnEnable, &PluginDll::OnEnable, &PluginDll::OnDisable,
          &PluginDll::OnEnable, &PluginDll::OnUnload}) {
      EXPECT_EQ((plugin.*callback)(), 0);
      host.Say(kGroup, kOwner, "开启群管");
      EXPECT_THAT(host.Actions().Take(), ElementsAre(kSwitchedOn));
    }
  }
  EXPECT_FALSE(IsLoaded(dll));
}

TEST_F(DllTest, StaysInMemoryWhenItIsFreedWhileItsThreadsMayRun) {
  {
    PluginDll plugin(dll);
    plugin.Initialise("{}", "");
    plugin.OnEnable();
  }
  EXPECT_TRUE(IsLoaded(dll));

  { const Host host(dll); }
  EXPECT_FALSE(IsLoaded(dll));
}

TEST(DllDeathTest, LetsTheHostExitWithoutUnloading) {
  const auto exitWhileEnabled = [] {
    Host host(BuiltFile("suiming.dll"));
    host.Dll().OnEnable();
    ExitProcess(7);
  };
  EXPECT_EXIT(exitWhileEnabled(), testing::ExitedWithCode(7), "");
}

const char* __stdcall UploadPicture(const char*, int64_t robot, int64_t group, int32_t, const void*,
                                    int32_t size) {
  return robot == kRobot && group == kGroup && size == 0 ? "[pic,hash=NONE]" : "";
}

TEST_F(DllTest, KeepsTheAvatarCodeAcrossAHandshake) {
  PluginDll plugin(dll);
  const std::string apis =
      Concat("{\"上传群图片\":", reinterpret_cast<uintptr_t>(&UploadPicture), "}");
  plugin.Initialise(apis.c_str(), "key");
  const char* code = plugin.CallExport<const char*>("获取头像", kRobot, kGroup, "100003");
  plugin.Initialise("{}", "key");
  EXPECT_STREQ(code, "[pic,hash=NONE,wide=0,high=0,cartoon=false]");
  EXPECT_STREQ(plugin.CallExport<const char*>("获取头像", kRobot, kGroup, kNullText), "");
  plugin.OnUnload();
}

}  // namespace
}  // namespace suiming::stand_in
