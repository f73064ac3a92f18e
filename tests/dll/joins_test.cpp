#include <algorithm>
#include <array>
#include <thread>

#include "dll/dll_test.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kJoinConfig = "data\\100000\\进群验证\\200001.ini";
constexpr std::string_view kPending = "data\\100000\\进群验证\\验证.ini";

// This program asks for stacks so large that the address space holds far fewer than 300.
TEST_F(DllTest, EveryNewcomerOfARaidIsChallengedAndTimedOut) {
  constexpr int64_t kFirst = 700000;
  constexpr int kRaiders = 300;
  constexpr int kThreads = 4;
  SwitchOn();
  folder.Write(kJoinConfig,
               "[进群验证]\r\n进群验证开关=1\r\n验证时间=4\r\n"
               "验证语句=[新人QQ]请验证\r\n验证失败语句=[at进群QQ]超时\r\n");
  Host host(dll);
  {
    std::array<std::jthread, kThreads> threads;
    for (int first = 0; first < kThreads; ++first) {
      threads[first] = std::jthread([&host, first] {
        for (int i = first; i < kRaiders; i += kThreads) {
          host.Raise({EventType::kMemberJoined, kGroup, kAdmin, kFirst + i});
        }
      });
    }
  }

  std::vector<std::string> expected;
  for (int64_t qq = kFirst; qq < kFirst + kRaiders; ++qq) {
    expected.push_back(Concat("发送群消息 200001 ", qq, "请验证"));
    expected.push_back(Concat("删除群成员 200001 ", qq));
    expected.push_back(Concat("发送群消息 200001 [@", qq, "]超时"));
    ASSERT_TRUE(host.Actions().Await(expected.back())) << qq;
  }
  host.Dll().OnUnload();

  std::vector<std::string> actions = host.Actions().Take();
  std::ranges::sort(actions);
  std::ranges::sort(expected);
  EXPECT_EQ(actions, expected);
  EXPECT_FALSE(Contains(folder.Read(kPending), "="));
}

TEST_F(DllTest, TheJoinExportsReachTheirWorkers) {
  folder.Write(kJoinConfig,
               "[进群验证]\r\n处理验证=1\r\n禁止昵称进群=广告\r\n禁止昵称进群理由=改名\r\n"
               "验证方式=验证码\r\n验证成功语句=[群名]欢迎[新人QQ]\r\n"
               "人数控制开关=1\r\n禁止群人数超过=1\r\n");
  folder.Write(kPending, "[验证时间]\r\n100003=9\r\n[验证码]\r\n100003=24680\r\n");
  Host host(dll);
  const PluginDll& plugin = host.Dll();

  for (const int32_t index : {-1, 0, 1}) plugin.CallExport("验证", index);
  EXPECT_THAT(host.Actions().Take(), IsEmpty());

  EXPECT_EQ(plugin.CallExport<int32_t>("验证码检测", kMember, "24680", kRobot, kGroup, "甲群"), 1);
  EXPECT_EQ(plugin.CallExport<int32_t>("验证码检测", kMember, "24680", kRobot, kGroup, "甲群"), 0);
  plugin.CallExport("群验证处理", kRobot, kGroup, kStranger, "广告号", int64_t{77}, "你好");
  plugin.CallExport("人数控制", kRobot, kGroup);
  EXPECT_THAT(host.Actions().Take(), ElementsAre("发送群消息 200001 甲群欢迎100003",
                                                 HasSubstr("改名"), HasSubstr("未取到成员")));

  plugin.CallExport("邀请统计", kRobot, kGroup, kMember, "甲", kStranger, "乙");
  EXPECT_THAT(folder.Read("data\\100000\\邀请系统\\200001.ini"), HasSubstr("100005=100003"));
}

}  // namespace
}  // namespace suiming::stand_in
