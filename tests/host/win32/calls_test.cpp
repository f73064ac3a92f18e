#include <thread>

#include "scripted_host.h"

namespace suiming {
namespace {

using HostCallTest = ScriptedHostTest;

constexpr QQ kRobot = 0x1'0000'0002;  // The words "2 1".

// Writes each word the way `pattern` has it: 'text' for the address of a text, &n for the address
// of the word n, and otherwise the number.
std::string Show(const uint32_t* words, std::string_view pattern) {
  std::vector<std::string> shown;
  for (const std::string_view expected : Split(pattern, " ")) {
    const uint32_t word = *words++;
    if (expected.starts_with('\'')) {
      shown.push_back(Concat("'", reinterpret_cast<const char*>(word), "'"));
    } else if (expected.starts_with('&')) {
      shown.push_back(Concat("&", Peek(word)));
    } else {
      shown.push_back(Concat(static_cast<int32_t>(word)));
    }
  }
  return Join(shown, " ");
}

TEST_F(HostCallTest, TheHostReceivesTheseWords) {
  const struct {
    const char* name;
    std::function<void()> call;
    const char* words;
  } cases[] = {
      {"发送群消息", [&] { api.SendGroupMessage(kRobot, -3, "你好"); }, "2 1 -3 -1 '你好' 0"},
      {"发送群消息", [&] { api.SendGroupMessage(1, 2, std::string_view("abc", 2), true); },
       "1 0 2 0 'ab' 1"},
      {"发送好友消息", [&] { api.SendFriendMessage(1, 2, {}); }, "1 0 2 0 '' &0 &0"},
      {"上传群图片", [&] { api.UploadGroupPicture(1, 2, true, "png", 64, 48); },
       "1 0 2 0 1 'png' 3"},
      {"上传头像", [&] { api.UploadAvatar(1, ""); }, "1 0 0 0"},
      {"撤回消息_群聊", [&] { api.RecallGroupMessage(1, 2, kRobot, -7); }, "1 0 2 0 2 1 -7"},
      {"强制取昵称", [&] { api.ForceGetNickname(1, kRobot); }, "1 0 '4294967298'"},
      {"上报当前位置", [&] { api.ReportCurrentLocation(1, 2, 1.0, 0.1); },
       "1 0 2 0 0 1072693248 -1717986918 1069128089"},
      {"处理群验证事件",
       [&] {
         api.HandleGroupVerification(1, 2, 3, 4, GroupRequestAction::kReject,
                                     FrameworkEventType::kJoinRequest);
       },
       "1 0 2 0 3 0 4 0 12 3 ''"},
      {"处理好友验证事件",
       [&] { api.HandleFriendVerification(1, 2, 3, FriendRequestAction::kReject); },
       "1 0 2 0 3 0 2"},
      {"群聊专属红包",
       [&] { api.SendGroupExclusiveRedPacket(1, 1, 50, 2, "3", "恭喜发财", false, "pw"); },
       "1 0 1 50 2 0 '3' '恭喜发财' 0 'pw' 0"},
      {"群聊口令红包", [&] { api.SendGroupPasswordRedPacket(1, 2, 3, 4, "a", "b"); },
       "1 0 2 3 4 0 'a' 'b' 0 &0"},
      {"群文件转发至好友", [&] { api.ForwardGroupFileToFriend(1, 2, 3, "a", "b", 4); },
       "1 0 2 0 3 0 'a' 'b' 4 0 &0 &0 &0"},

      {"输出日志", [&] { api.OutputLog("行"); }, "'行' 32768 16777215"},
      {"重载自身", [&] { api.ReloadPlugin(); }, "'empty'"},
      {"重载自身", [&] { api.ReloadPlugin(""); }, "'empty'"},
      {"重载自身", [&] { api.ReloadPlugin("a"); }, "'a'"},
      {"api是否有权限", [&] { api.HasApiPermission(36); }, "'退群'"},
      {"api是否有权限", [&] { api.HasApiPermission(62); }, "''"},
      {"群聊签到", [&] { api.GroupSignIn(1, 2, "a=b"); }, "1 0 2 0 'a=b'"},
      {"群聊签到", [&] { api.GroupSignIn(1, 2); },
       "1 0 2 0 'template_data=&gallery_info=%7B%22category_id%22%3A9%2C%22page%22%3A0%2C"
       "%22pic_id%22%3A124%7D&template_id=%7B%7D&client=2&lgt=0&lat=0&poi=&pic_id=&text="
       "%E5%AD%A6%E4%B9%A0%E6%89%93%E5%8D%A1'"},

      {"群权限_设置群发言频率", [&] { api.SetGroupPermSpeakRate(1, 2, -5); }, "1 0 2 0 0"},
      {"群权限_设置群发言频率", [&] { api.SetGroupPermSpeakRate(1, 2, 5); }, "1 0 2 0 5"},
      {"群权限_设置群查找方式", [&] { api.SetGroupPermSearchMode(1, 2); }, "1 0 2 0 1"},
      {"群权限_设置群查找方式", [&] { api.SetGroupPermSearchMode(1, 2, 3); }, "1 0 2 0 1"},
      {"群权限_设置群查找方式", [&] { api.SetGroupPermSearchMode(1, 2, 2); }, "1 0 2 0 2"},
      {"置群内消息通知", [&] { api.SetGroupMessageNotify(1, 2, 3); }, "1 0 2 0 3 0 2"},
      {"置群内消息通知", [&] { api.SetGroupMessageNotify(1, 2, 3, -1); }, "1 0 2 0 3 0 2"},
      {"置群内消息通知", [&] { api.SetGroupMessageNotify(1, 2, 3, 0); }, "1 0 2 0 3 0 0"},
      {"取收款链接", [&] { api.GetPaymentLink(1, 0, "a"); }, "1 0 5000000 'a'"},
      {"取收款链接", [&] { api.GetPaymentLink(1, 1, "a"); }, "1 0 1 'a'"},

      {"余额提现", [&] { api.WithdrawBalance(1, 100, "a", 2); }, "1 0 100 2 'a'"},
      {"发送群公告", [&] { api.SendGroupNotice(1, 2, "a", "b", "png", "c", true, false, true); },
       "1 0 2 0 'a' 'b' 'c' 1 0 1 0 0 'png' 3"},
  };
  for (const auto& [name, call, words] : cases) {
    const std::string expected = Concat("'KEY' ", words);
    std::string received;
    Offer(name, [&](const uint32_t* stack) {
      received = Show(stack, expected);
      return 0;
    });
    call();
    EXPECT_EQ(received, expected) << name;
  }
}

TEST_F(HostCallTest, AResultIsReadAtItsOwnWidth) {
  constexpr uint64_t kUpperWord = 0x7'0000'0000;
  const auto answer = [&](const char* name, uint64_t value) {
    Offer(name, [value](const uint32_t*) { return value; });
  };
  answer("退群", kUpperWord);
  EXPECT_FALSE(api.QuitGroup(1, 2));
  answer("退群", 0x100);
  EXPECT_TRUE(api.QuitGroup(1, 2));
  answer("请求ssoseq", kUpperWord + 0xFFFF'FFFE);
  EXPECT_EQ(api.RequestSsoSeq(1), -2);
  answer("是否被禁言", kUpperWord + 1);
  EXPECT_EQ(api.IsMuted(1, 2), 0x7'0000'0001);
  answer("取框架QQ", kUpperWord);
  EXPECT_EQ(api.GetFrameworkQQ(), "");
  answer("取框架QQ", kUpperWord + WordOf("文本"));
  EXPECT_EQ(api.GetFrameworkQQ(), "文本");
}

TEST_F(HostCallTest, TheHostFillsNumbers) {
  Offer("发送好友消息", [](const uint32_t* words) {
    Poke(words[6], 0, kRobot);
    Poke(words[7], 0, 9);
    return 0;
  });
  int64_t random = 0;
  int32_t req = 0;
  api.SendFriendMessage(1, 2, "a", &random, &req);
  EXPECT_EQ(random, kRobot);
  EXPECT_EQ(req, 9);
}

int __stdcall MuteAndRemoveParameters(const char*, int64_t robot, int64_t group, int64_t member,
                                      int seconds) {
  return robot + group + member == seconds;
}

int __cdecl MuteAndLeaveParameters(const char* key, int64_t robot, int64_t group, int64_t member,
                                   int seconds) {
  return MuteAndRemoveParameters(key, robot, group, member, seconds);
}

TEST_F(HostCallTest, AHostFunctionMayRemoveItsParametersOrNot) {
  for (const uint32_t address : {WordOf(MuteAndRemoveParameters), WordOf(MuteAndLeaveParameters)}) {
    api.LoadApiDescription("", Concat("{\"禁言群成员\":", address, "}"));
    for (int member = 0; member < 100; ++member) {
      ASSERT_EQ(api.MuteGroupMember(1, 2, member, 53), member == 50);
    }
  }
}

TEST_F(HostCallTest, OnlyANumberInAValidDescriptionIsAnAddress) {
  EXPECT_FALSE(api.QuitGroup(1, 2));

  const int64_t address = Address();
  const std::pair<std::string, bool> cases[] = {
      {Concat("{\"退群\":", address, ".9}"), true},
      {Concat("{\"退群\":", address + 0x1'0000'0000, "}"), true},
      {Concat("{\"退群\":", address - 0x1'0000'0000, "}"), true},
      {"", true},
      {Concat("{\"退群\":\"", address, "\"}"), false},
      {"{\"退群\":0}", false},
      {"{}", false},
      {"not json", false},
  };
  for (const auto& [description, called] : cases) {
    Offer("退群", [](const uint32_t*) { return 1; });
    api.LoadApiDescription("KEY", description);
    EXPECT_EQ(api.QuitGroup(1, 2), called) << description;
  }
}

TEST_F(HostCallTest, AnIndexOutsideTheListHasNoPermission) {
  Offer("api是否有权限", [](const uint32_t*) { return 1; });
  EXPECT_TRUE(api.HasApiPermission(150));
  EXPECT_FALSE(api.HasApiPermission(151));
  EXPECT_FALSE(api.HasApiPermission(-1));
}

TEST_F(HostCallTest, TheDescriptionMayBeLoadedAgainDuringCalls) {
  const std::string description = Concat("{\"退群\":", Address(), "}");
  Offer("退群", [&](const uint32_t* words) {
    api.LoadApiDescription("KEY", description);
    return Show(words, "'KEY'") == "'KEY'";
  });
  const auto call = [&] {
    for (int round = 0; round < 500; ++round) ASSERT_TRUE(api.QuitGroup(1, 2));
  };
  const std::jthread other(call);
  call();
}

}  // namespace
}  // namespace suiming
