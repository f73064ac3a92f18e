// Every export of the real DLL, called as a foreign program would: by name, with bare stack words.

#include <span>
#include <vector>

#include "dll/dll_test.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using Words = std::vector<uint32_t>;

void Push(Words& words, int32_t number) { words.push_back(number); }
void Push(Words& words, const char* text) { words.push_back(reinterpret_cast<uintptr_t>(text)); }
void Push(Words& words, int64_t number) {
  words.push_back(static_cast<uint32_t>(number));
  words.push_back(static_cast<uint32_t>(number >> 32));
}

struct Returned {
  uintptr_t value;
  intptr_t bytesLeftOnStack;
};

// The compiler would take it on trust that the function removes its arguments.
[[gnu::noinline]] Returned CallWithWords(uintptr_t function, const Words& words) {
  auto count = static_cast<intptr_t>(words.size());
  asm volatile(
      "   movl %%esp, %%edi\n"
      "   jecxz 2f\n"
      "1: pushl -4(%%esi, %%ecx, 4)\n"
      "   loop 1b\n"
      "2: call *%%eax\n"
      "   movl %%edi, %%ecx\n"
      "   subl %%esp, %%ecx\n"
      "   movl %%edi, %%esp\n"
      : "+a"(function), "+c"(count)
      : "S"(words.data())
      : "edx", "edi", "cc", "memory");
  return {function, count};
}

// It needs both of its words.
constexpr int64_t kWide = 5'000'000'001;

class ExportsTest : public DllTest {
 protected:
  template <typename... Arguments>
  uintptr_t Call(const char* name, Arguments... arguments) {
    Words words;
    (Push(words, arguments), ...);
    const Returned returned = CallWithWords(host.Dll().ExportAddress(name), words);
    EXPECT_EQ(returned.bytesLeftOnStack, 0) << name;
    return returned.value;
  }

  // What the robot did in the call.
  template <typename... Arguments>
  std::vector<std::string> Acts(const char* name, Arguments... arguments) {
    Call(name, arguments...);
    return host.Actions().Take();
  }

  static std::string GroupFile(std::string_view kind) {
    return Concat("data\\100000\\", kind, "\\200001.ini");
  }

  Host host{dll};
};

TEST_F(ExportsTest, TheDllExportsTheseNamesAndNoOther) {
  const auto* image = reinterpret_cast<const char*>(GetModuleHandleW(Wide(dll.Utf16()).c_str()));
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
  const auto* table = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
      image + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
  std::vector<std::string_view> names;
  for (const DWORD name : std::span(reinterpret_cast<const DWORD*>(image + table->AddressOfNames),
                                    table->NumberOfNames)) {
    names.emplace_back(image + name);
  }
  EXPECT_THAT(names, testing::UnorderedElementsAreArray(Split(
                         "初始化 定时信息 防撤回 获取头像 机器人被邀请进群 记录名片 解除管理 "
                         "名片检测 某人被禁言 签到 群成员被踢 群成员退群 群验证处理 人数控制 "
                         "数据统计 提升管理 违规检测 问答_好友 问答_群聊 问答_群临时 线程_撤回信息 "
                         "信息记录 信息转发 验证 验证码检测 邀请统计 指令检测_主人",
                         " ")));
}

TEST_F(ExportsTest, TwoGiveATextBack) {
  EXPECT_STREQ(reinterpret_cast<const char*>(Call("获取头像", kRobot, kGroup, "100003")), "");
  EXPECT_THAT(reinterpret_cast<const char*>(Call("初始化", "{}", "key")), HasSubstr("穗鸣"));
}

// Only the plugin can give them work; the Boundary tests do that from inside.
TEST_F(ExportsTest, TheThreadEntriesReturnAtOnceWithoutWork) {
  EXPECT_THAT(Acts("定时信息"), IsEmpty());
  for (const char* name : {"记录名片", "名片检测", "线程_撤回信息", "验证"}) {
    for (const int32_t index : {-1, 0, 1}) EXPECT_THAT(Acts(name, index), IsEmpty());
  }
}

TEST_F(ExportsTest, TheServices) {
  folder.Write(GroupFile("签到系统"),
               "[配置]\n允许签到=1\n签到成功提示=1\n成功提示=[at签到QQ]到\n");
  EXPECT_EQ(Call("签到", kRobot, kGroup, kWide, "别的"), 0U);
  EXPECT_EQ(Call("签到", kRobot, kGroup, kWide, "打卡"), 1U);
  EXPECT_THAT(host.Actions().Take(), ElementsAre("发送群消息 200001 [@5000000001]到"));

  folder.Write(GroupFile("问答系统"),
               "[群聊问答]\na=问[+]精准[+][at发言QQ]\n[群临时问答]\na=问[+]精准[+]临时\n");
  folder.Write("data\\100000\\问答系统\\好友问答.ini", "[好友问答]\na=问[+]精准[+]好友\n");
  EXPECT_EQ(Call("问答_群聊", kRobot, kGroup, kWide, "别的"), 0U);
  EXPECT_EQ(Call("问答_群聊", kRobot, kGroup, kWide, "问"), 1U);
  EXPECT_THAT(host.Actions().Take(), ElementsAre("发送群消息 200001 [@5000000001]"));
  EXPECT_THAT(Acts("问答_群临时", kRobot, kGroup, kWide, "问"),
              ElementsAre("发送群临时消息 200001 5000000001 临时"));
  EXPECT_THAT(Acts("问答_好友", kRobot, kWide, "问"), ElementsAre("发送好友消息 5000000001 好友"));

  folder.Write("data\\信息转发\\信息转发.ini",
               "[信息转发]\na=200001[+]5000000001[+]空[+]空[+]空[+]200002\n");
  EXPECT_THAT(Acts("信息转发", kRobot, kGroup, kWide, "话"), ElementsAre("发送群消息 200002 话"));
}

TEST_F(ExportsTest, TheRecordsAndChecksOfAMessage) {
  Call("信息记录", kRobot, kGroup, kMember, kWide, 7, "话");
  EXPECT_THAT(folder.Read(GroupFile("信息记录")),
              HasSubstr("100000[+]200001[+]5000000001[+]7[+]100003[+]话"));
  Call("数据统计", kRobot, kGroup, kWide);
  EXPECT_THAT(folder.Read(GroupFile("数据统计")), HasSubstr("5000000001=1"));

  folder.Write(GroupFile("违规检测"),
               "[群内提示]\n名片检测开关=1\n违规名片=广告\n"
               "[特殊撤回]\n包含图片撤回=1\n");
  const int64_t req = host.Say(kGroup, kMember, "话");
  const int64_t random = MessageRandom(static_cast<int32_t>(req));
  EXPECT_EQ(Call("违规检测", kMember, kRobot, kGroup, "群", "话", random, req, "名片"), 0U);
  EXPECT_EQ(Call("违规检测", kMember, kRobot, kGroup, "群", "话", random, req, "广告"), 1U);
  host.Actions().Take();
  EXPECT_EQ(Call("违规检测", kMember, kRobot, kGroup, "群", "[pic,hash=1]", random, req, "名片"),
            1U);
  EXPECT_THAT(host.Actions().Take(), ElementsAre("撤回消息_群聊 200001 1"));

  folder.Write(GroupFile("违规检测"),
               "[群内提示]\n防撤回检测开关=1\n"
               "防撤回检测提示语句=[撤回QQ][撤回昵称][撤回信息]\n");
  EXPECT_THAT(Acts("防撤回", kRobot, kWide, "甲", kGroup, "话"),
              ElementsAre("发送群消息 200001 5000000001甲话"));
}

TEST_F(ExportsTest, TheWorkersOfAJoin) {
  folder.Write(
      GroupFile("进群验证"),
      "[进群验证]\n处理验证=1\n理由包含=暗号\n验证方式=验证码\n验证成功语句=[群名][新人QQ]\n"
      "人数控制开关=1\n禁止群人数超过=5\n群人数超过踢出=进群最早\n");
  EXPECT_THAT(Acts("群验证处理", kRobot, kGroup, kWide, "甲", int64_t{9}, "暗号"),
              ElementsAre("处理群验证事件 200001 5000000001 11 "));

  folder.Write("data\\100000\\进群验证\\验证.ini",
               "[验证时间]\n5000000001=60\n[验证码]\n5000000001=12345\n");
  EXPECT_EQ(Call("验证码检测", kMember, "12345", kRobot, kGroup, "群"), 0U);
  EXPECT_EQ(Call("验证码检测", kWide, "12345", kRobot, kGroup, "群"), 1U);
  EXPECT_THAT(host.Actions().Take(), ElementsAre("发送群消息 200001 群5000000001"));

  EXPECT_THAT(Acts("人数控制", kRobot, kGroup), ElementsAre(StartsWith("删除群成员 200001 ")));

  Call("邀请统计", kRobot, kGroup, kMember, "甲", kWide, "乙");
  EXPECT_THAT(folder.Read(GroupFile("邀请系统")), HasSubstr("5000000001=100003"));
}

TEST_F(ExportsTest, TheNotices) {
  folder.Write(GroupFile("提示系统"),
               "[群内提示]\n"
               "被踢提示开关=1\n被踢提示语句=[群名][被踢QQ][被踢昵称][操作QQ][操作QQ昵称]\n"
               "退群提示开关=1\n退群提示语句=[群名][退群QQ][退群昵称]\n"
               "升管提示开关=1\n升管提示语句=升[群名][管理QQ][管理昵称]\n"
               "下管提示开关=1\n下管提示语句=下[群名][管理QQ][管理昵称]\n");
  EXPECT_THAT(Acts("群成员被踢", kRobot, kGroup, "群", kWide, "甲", kAdmin, "乙", 1),
              ElementsAre("发送群消息 200001 群5000000001甲100002乙"));
  EXPECT_THAT(Acts("群成员被踢", kRobot, kGroup, "群", kWide, "甲", kAdmin, "乙", 2), IsEmpty());
  EXPECT_THAT(Acts("群成员退群", kRobot, kGroup, "群", kWide, "甲"),
              ElementsAre("发送群消息 200001 群5000000001甲"));
  EXPECT_THAT(Acts("提升管理", kRobot, "群", kGroup, kWide, "甲"),
              ElementsAre("发送群消息 200001 升群5000000001甲"));
  EXPECT_THAT(Acts("解除管理", kRobot, "群", kGroup, kWide, "甲"),
              ElementsAre("发送群消息 200001 下群5000000001甲"));
}

TEST_F(ExportsTest, TheOwnersChannel) {
  folder.Write("data\\100000\\主人系统\\配置.ini",
               "[配置]\n主人=100001\n被禁言通知主人=1\n被邀请进群=通知主人\n");
  EXPECT_THAT(Acts("某人被禁言", kRobot, kGroup, "名", kWide, "甲", kRobot),
              ElementsAre("发送好友消息 100001 报告主人：我在群名(200001)被甲（5000000001）禁言"));
  EXPECT_THAT(Acts("机器人被邀请进群", kRobot, kOtherGroup, kRobot, kWide, kMember, "甲"),
              ElementsAre(HasSubstr("QQ：100003\r\n昵称：甲\r\n请求邀请我加入群：200002")));
  EXPECT_THAT(Acts("指令检测_主人", kRobot, kOwner, "同意1"),
              ElementsAre("处理群验证事件 200002 100000 11 ", EndsWith("100001 处理成功")));
}

}  // namespace
}  // namespace suiming::stand_in
