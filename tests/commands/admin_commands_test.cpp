#include "commands/admin/admin_commands.h"

#include "settings/default_menus.h"
#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kCommands = GroupFile("指令系统");
const std::string kViolations = GroupFile("违规检测");
const std::string kStatistics = GroupFile("数据统计");
const std::string kMenus = GroupFile("菜单");
const std::string kKick = "删除群成员 10001 555555 50001 false";

class AdminCommandsTest : public PluginTest {
 protected:
  // Past the dispatcher, which would count the command itself into the statistics.
  Acts Run(QQ sender, std::string_view message) {
    Group group(GetContext(), kRobot, kGroup);
    HandleAdminCommands(group, sender, message);
    return TakeActs();
  }
};

TEST_F(AdminCommandsTest, EachCommandHasItsOwnLevelAndOnlySomeProtectTheManagement) {
  const struct {
    std::string_view key, before, after, level;
    bool protects;
  } rows[] = {
      {"运行状态", "运行状态"},
      {"开启菜单", "开启菜单"},
      {"关闭菜单", "关闭菜单"},
      {"开启权限不足提示", "开启权限不足提示"},
      {"关闭权限不足提示", "关闭权限不足提示"},
      {"设置权限不足提示*", "设置权限不足提示不行"},
      {"关闭群管", "关闭群管"},
      {"全体禁言", "全体禁言"},
      {"全体解禁", "全体解禁"},
      {"禁言+对方QQ/at对方+ +分钟/小时/天", "禁言@", " 1天", "", true},
      {"解禁+对方QQ/at对方", "解禁@"},
      {"设置超管+对方QQ/at对方", "设置超管@", "", "主人"},
      {"删除超管+对方QQ/at对方", "删除超管@", "", "主人"},
      {"查超管列表", "查超管列表", "", "主人"},
      {"警告+对方QQ/at对方", "警告@", "", "", true},
      {"查警告次数+对方QQ/at对方", "查警告次数@"},
      {"清空警告次数+对方QQ/at对方", "清空警告次数@"},
      {"减警告次数+对方QQ/at对方+ +次数", "减警告次数@", " 1"},
      {"踢+对方QQ/at对方", "踢@", "", "", true},
      {"修改名片+对方QQ/at对方+ +名片", "修改名片@", " 甲", "", true},
      {"修改头衔+对方QQ/at对方+ +头衔", "修改头衔@", " 甲"},
      {"设置管理+对方QQ/at对方", "设置管理@", "", "超管及以上"},
      {"取消管理+对方QQ/at对方", "取消管理@", "", "超管及以上"},
      {"今日数据", "今日数据"},
      {"发言排行", "发言排行"},
      {"针对+对方QQ/at对方", "针对@", "", "", true},
      {"取消针对+对方QQ/at对方", "取消针对@"},
      {"清屏", "清屏"},
      {"通知全体成员+内容", "通知全体成员开会"},
      {"撤回成员信息+对方QQ/at对方+ +条数", "撤回成员信息@", " 0"},
      {"撤回信息+条数", "撤回信息0"},
      {"复制+目标群号+群配置到本群", "复制666666群配置到本群"},
      {"全局踢出+对方QQ/at对方", "全局踢出@", "", "超管及以上", true},
  };
  ASSERT_EQ(AdminCommands().Commands().size(), std::size(rows));
  Put(kCommands, "配置", "是否提示权限不足", "1");
  Put(kCommands, "配置", "权限不足提示", "[权限]");
  const Acts refusal{Said("[@50001] 你无权操作对方QQ")};

  auto command = AdminCommands().Commands().begin();
  for (const auto& [key, before, after, level, protects] : rows) {
    EXPECT_EQ(command++->key, key);
    const std::string pattern = Concat(before, after);
    EXPECT_EQ(Say(kMember, ReplaceAll(pattern, "@", "50002")),
              Acts{Said(level.empty() ? "群管及以上" : level)})
        << key;
    if (!Contains(pattern, "@") || level == "主人") continue;

    Put(kCommands, "权限配置", key, "成员及以上");
    for (const char* target : {"20001", "020001", "[@0030001]", "[@40001] ", "0000040002"}) {
      EXPECT_EQ(Say(kMember, ReplaceAll(pattern, "@", target)) == refusal, protects)
          << key << target;
    }
  }
}

TEST_F(AdminCommandsTest, CountsCardsAndTitlesMatchStrictly) {
  for (const char* message : {"禁言50001 5",
                              "禁言50001 010分钟",
                              "禁言50001 +1天",
                              "禁言50001 １天",
                              "禁言50001  1天",
                              "禁言50001 1 天",
                              "禁言[@50001]1天",
                              "禁言[@50001]   1天",
                              "禁言 50001 1天",
                              "禁言50001 500012分钟",
                              "禁言50001 1天1小时",
                              "禁言50001 4294967297分钟",
                              "禁言50001 天",
                              "减警告次数50001 02",
                              "减警告次数50001 ",
                              "修改名片50001",
                              "修改名片50001 a b",
                              "修改名片50001 a]",
                              "修改头衔50001 修改头衔",
                              "撤回成员信息50001",
                              "撤回信息",
                              "撤回信息 5",
                              "复制0666666群配置到本群",
                              "复制群配置到本群",
                              "666666群配置到本群"}) {
    EXPECT_EQ(Say(kOwner, message), Acts()) << message;
  }
}

TEST_F(AdminCommandsTest, ActsThroughTheHostAndSaysWhenItRefuses) {
  const struct {
    std::string_view message, call, reply;
  } cases[] = {
      {"全体禁言", "全员禁言 10001 555555 true", "开启全体禁言成功！"},
      {"全体解禁", "全员禁言 10001 555555 false", "关闭全体禁言成功！"},
      {"禁言50001 10分钟", "禁言群成员 10001 555555 50001 600", "禁言50001(昵称50001)10分钟成功"},
      {"禁言[@50001] 2小时", "禁言群成员 10001 555555 50001 7200", "禁言50001(昵称50001)2小时成功"},
      {"禁言[@50001]  1天", "禁言群成员 10001 555555 50001 86400", "禁言50001(昵称50001)1天成功"},
      {"禁言50001 0", "禁言群成员 10001 555555 50001 0", "禁言50001(昵称50001)0成功"},
      {"禁言50001 49711天", "禁言群成员 10001 555555 50001 2147483647",
       "禁言50001(昵称50001)49711天成功"},
      {"解禁050001", "禁言群成员 10001 555555 50001 0", "解禁50001(昵称50001)成功"},
      {"踢50001", kKick, "50001(昵称50001)已被踢出本群"},
  };
  for (const bool agrees : {false, true}) {
    for (const char* api : {"全员禁言", "禁言群成员", "删除群成员"}) host.Answer(api, agrees);
    for (const auto& [message, call, reply] : cases) {
      EXPECT_EQ(Say(kAdmin, message),
                (Acts{std::string(call), Said(Concat("[@40002] ", agrees ? reply : "操作失败"))}));
    }
    EXPECT_EQ(Stored(kStatistics, "2024-3-5数据", "被踢人数"), agrees ? "1" : "");
  }
}

TEST_F(AdminCommandsTest, KicksFromEveryGroupThatIsSwitchedOn) {
  data.Write("全局配置\\分群开关.ini",
             "[10002]\r\n888888=1\r\n[10001]\r\n666666=1\r\n777777=2\r\n555555=1\r\n");
  const std::string otherKick = "删除群成员 10001 666666 50001 false";
  host.Answer("删除群成员", false);
  EXPECT_EQ(Say(kOwner, "全局踢出50001"), (Acts{otherKick, kKick, Said("[@20001] 操作失败")}));
  EXPECT_EQ(clock.Elapsed(), 0ms);

  host.Answer("删除群成员", [](HostArguments arguments) {
    return HostResult{.number = std::get<int64_t>(arguments[1]) == kOtherGroup};
  });
  Put(kCommands, "权限配置", "全局踢出+对方QQ/at对方", "成员及以上");
  EXPECT_EQ(
      Say(kOwner, "全局踢出50001"),
      (Acts{otherKick, kKick, Said("[@20001]  [@50001] (昵称50001)已被踢出所有开启群管的群")}));
  EXPECT_EQ(clock.Elapsed(), 300ms);
  EXPECT_EQ(Stored(GroupFile("数据统计", kOtherGroup), "2024-3-5数据", "被踢人数"), "1");
  EXPECT_EQ(Stored(kStatistics, "2024-3-5数据", "被踢人数"), "");
}

TEST_F(AdminCommandsTest, WarningsAreCountedEvenWithoutALimit) {
  const auto replyTo = [&](std::string_view message, std::string_view reply) {
    EXPECT_EQ(Say(kAdmin, message), Acts{Said(Concat("[@40002] ", reply))});
  };
  replyTo("警告50001", "警告50001(昵称50001)成功 该QQ目前已被警告1次");
  replyTo("减警告次数50001 -2", "已为50001(昵称50001)减去-2次警告 目前改该QQ警告次数为3次");
  replyTo("查警告次数[@50001]", "50001(昵称50001)目前已被警告3次");
  replyTo("减警告次数50001 9", "已为50001(昵称50001)减去9次警告 目前改该QQ警告次数为0次");
  EXPECT_EQ(Stored(kViolations, "警告次数", "50001"), "0");
  replyTo("清空警告次数50001", "清空警告次数50001(昵称50001)成功");
  EXPECT_EQ(Stored(kViolations, "警告次数", "50001"), "");
}

TEST_F(AdminCommandsTest, OnlyAKickThatHappenedEndsTheWarnings) {
  Put(kViolations, "群内提示", "警告次数", "1");
  host.Answer("删除群成员", false);
  EXPECT_EQ(Say(kAdmin, "警告50001"),
            (Acts{kKick, Said("[@40002] 警告50001(昵称50001)成功 该QQ目前已被警告1次")}));

  host.Answer("删除群成员", true);
  EXPECT_THAT(Say(kAdmin, "警告50001"),
              ElementsAre(kKick, StartsWith("上传群图片"),
                          Said("[@50001]\r\n[pic,hash=FAKE,wide=0,high=0,cartoon=false]\r\n"
                               "警告次数已达到2已被踢出")));
  Put(kViolations, "群内提示", "警告提示", "[昵称][次数]/[警告次数]");
  EXPECT_EQ(Say(kAdmin, "警告50001"), (Acts{kKick, Said("昵称500011/1")}));
  EXPECT_EQ(Stored(kStatistics, "2024-3-5数据", "被踢人数"), "2");
}

TEST_F(AdminCommandsTest, SuperAdministratorsAreWholeEntries) {
  const struct {
    std::string_view before, message, after, reply;
  } cases[] = {
      {"123456|", "设置超管012345", "12345|123456|", "设置超管12345(昵称12345)成功"},
      {"12345", "设置超管12345", "12345",
       "设置超管12345(昵称12345)失败 原因：对方已存在于超管列表"},
      {"123456|", "删除超管12345", "123456|",
       "删除超管12345(昵称12345)失败 原因：未在超管列表找到该QQ"},
      {"12345|東|123456||12345", "删除超管12345", "東|123456||", "删除超管12345(昵称12345)成功"},
      {"12345|67890", "删除超管12345", "67890", "删除超管12345(昵称12345)成功"},
      {"12345|", "查超管列表", "12345|", "本群超管列表：12345|"},
      {"", "查超管列表", "", "本群还未添加任何人为超管"},
  };
  for (const auto& [before, message, after, reply] : cases) {
    Put(kCommands, "超管", "超管", before);
    EXPECT_EQ(Say(kOwner, message), Acts{Said(Concat("[@20001] ", reply))});
    EXPECT_EQ(Stored(kCommands, "超管", "超管"), after);
  }
}

TEST_F(AdminCommandsTest, RolesAndTitlesNeedTheRobotToOwnTheGroup) {
  for (const char* key : {"设置管理+对方QQ/at对方", "取消管理+对方QQ/at对方"}) {
    Put(kCommands, "回复配置", key, "[结果]");
  }
  host.SetAdmins(kGroup, {kGroupOwner, kRobot});
  EXPECT_EQ(Say(kOwner, "设置管理50001"),
            Acts{Said("失败 原因：机器人不是本群群主，无法调用设置管理功能")});
  EXPECT_EQ(Say(kOwner, "取消管理50001"),
            Acts{Said("失败 原因：机器人不是本群群主，无法调用取消管理功能")});
  const std::string noTitle =
      "[@20001] 将50001(昵称50001)头衔修改为甲失败 原因：机器人不是本群群主，无法调用设置头衔功能";
  EXPECT_THAT(Say(kOwner, "修改头衔50001 甲"),
              ElementsAre(StartsWith("输出日志 " + noTitle), Said(noTitle)));

  host.SetAdmins(kGroup, {kRobot, kAdmin, 500019});
  Put(kCommands, "权限配置", "修改头衔+对方QQ/at对方+ +头衔", "成员及以上");
  EXPECT_EQ(Say(kOwner, "设置管理40002"), Acts{Said("失败 原因：该QQ已经是管理了请勿重复设置")});
  EXPECT_EQ(Say(kOwner, "取消管理50001"), Acts{Said("失败 原因：该QQ还不是本群管理无法取消")});
  for (const bool agrees : {true, false}) {
    host.Answer("设置管理员", agrees);
    host.Answer("设置专属头衔", agrees);
    const std::string result = agrees ? "成功" : "失败 原因：未知";
    EXPECT_EQ(Say(kOwner, "设置管理50001"),
              (Acts{"设置管理员 10001 555555 50001 false",
                    Said(agrees ? "成功" : "失败 原因：未知 请检测本群管理位置是否还可设置")}));
    EXPECT_EQ(Say(kOwner, "取消管理40002"),
              (Acts{"设置管理员 10001 555555 40002 true", Said(result)}));
    EXPECT_EQ(Say(kOwner, "修改头衔50001 甲"),
              (Acts{"设置专属头衔 10001 555555 50001 甲",
                    Said("[@20001] 将50001(昵称50001)头衔修改为甲" + result)}));
  }
}

TEST_F(AdminCommandsTest, ACardIsOneWordOrNone) {
  for (const std::string card : {"", "123456", "閉門"}) {
    EXPECT_EQ(Say(kAdmin, "修改名片[@50001] " + card),
              (Acts{"设置群名片 10001 555555 50001 " + card,
                    Said("[@40002] 50001(昵称50001)名片已修改为" + card)}));
  }
}

TEST_F(AdminCommandsTest, TargetingAndSwitchingOffReachTheDispatcher) {
  EXPECT_EQ(Say(kAdmin, "针对050001"), Acts{Said("[@40002] 开始针对50001(昵称50001)")});
  EXPECT_THAT(Say(kMember, "你好"), ElementsAre(StartsWith("撤回消息_群聊")));
  EXPECT_EQ(Say(kAdmin, "取消针对50001"), Acts{Said("[@40002] 取消针对50001(昵称50001)")});
  EXPECT_EQ(Say(kMember, "你好"), Acts());

  EXPECT_EQ(Say(kAdmin, "开启权限不足提示"), Acts{Said("[@40002] 开启成功！")});
  Say(kAdmin, "设置权限不足提示要\n\\u005b权限\\u005d");
  EXPECT_EQ(Say(kMember, "关闭群管"), Acts{Said("要\r\n群管及以上")});
  EXPECT_EQ(Say(kAdmin, "关闭群管"), Acts{Said("[@40002] 关闭成功！")});
  EXPECT_EQ(Say(kAdmin, "清屏"), Acts());
}

TEST_F(AdminCommandsTest, SpeaksToTheWholeGroup) {
  EXPECT_EQ(Say(kAdmin, "清屏"), Acts{Said(ReplaceAll(std::string(50, '.'), ".", "\r\n"))});
  EXPECT_EQ(Say(kAdmin, "通知全体成员 开会[换行][picFile,path=C:\\a.png]"),
            Acts{Said("[@all]  开会[换行]\\u005bpicFile,path=C:\\a.png]")});
}

TEST_F(AdminCommandsTest, ReportsTheAccountThatWasAsked) {
  host.SetAccounts(
      R"({"QQlist":{"10002":{"昵称":"别人"},"10001":{"昵称":"小穗","登录状态":"在线",)"
      R"("等级信息":"16|1.5|0.5","收发信息":"3时收:7,发:8,速:9条/分","登录IP":"a.b"}}})");
  EXPECT_EQ(Say(kAdmin, "运行状态"),
            Acts{Said("框架QQ：10001(小穗)\r\n登录IP：a.b\r\n登录状态：在线\r\n收到信息：7条\r\n"
                      "发送信息：8条\r\n收发速度：9条/分\r\n在线时间：3时\r\n当前等级：16\r\n"
                      "今日活跃：1.5\r\n今日成长：0.5天\r\n距离升级：天")});
  host.SetAccounts("{");
  EXPECT_THAT(Say(kAdmin, "运行状态"), ElementsAre(HasSubstr("10001()\r\n登录IP：\r\n")));
}

TEST_F(AdminCommandsTest, ReportsTheDayAndItsTenLoudestSpeakers) {
  data.Write(kStatistics,
             "[2024-3-4]\r\n9=9\r\n[2024-3-5]\r\n1=1\r\n2=1\r\n3=1\r\n4=1\r\n5=2\r\n6=02\r\n"
             "[2024-3-5数据]\r\n今日发言QQ=1|2|\r\n总发言条数=08\r\n入群人数=3\r\n被踢人数=4\r\n");
  EXPECT_EQ(Run(kAdmin, "今日数据"), Acts{Said("入群人数：3人\r\n退群人数：0人\r\n被踢人数：4人\r\n"
                                               "发言人数：2人\r\n发言条数：08条")});
  EXPECT_EQ(Run(kAdmin, "发言排行"),
            Acts{Said("[@40002]  第1名昵称5(5):2条\r\n第2名昵称6(6):2条\r\n第3名昵称3(3):1条\r\n"
                      "第4名昵称4(4):1条\r\n第5名昵称1(1):1条\r\n第6名昵称2(2):1条\r\n"
                      "本排名只显示今日发言前十名")});

  for (int qq = 11; qq <= 20; ++qq) Put(kStatistics, "2024-3-5", Concat(qq), Concat(qq));
  host.SetNickname(11, "[AudioFile,path=");
  EXPECT_THAT(Run(kAdmin, "发言排行"),
              ElementsAre(HasSubstr("第10名\\u005bAudioFile,path=(11):11条\r\n本排名")));
}

TEST_F(AdminCommandsTest, OnlyAGroupWithoutMenusGetsTheBuiltInOnes) {
  EXPECT_EQ(Say(kAdmin, "开启菜单"), Acts{Said("[@40002] 开启成功！")});
  const IniFile file(data.Read(kMenus));
  std::string titles;
  for (const auto& [key, value] : file.Entries("菜单")) titles += TextLeftOf(value, "[+]") + " ";
  EXPECT_EQ(titles,
            "菜单 审核系统 新人进群 问答系统 提示系统 验证系统 发言检测 邀请系统 分群黑白 全局黑白 "
            "定时系统 撤回系统 词汇检测 群管指令 数据统计 签到系统 发言检测二 禁言系统 闪照还原 "
            "针对系统 警告系统 特殊撤回 主人系统 名片管理 ");
  EXPECT_EQ(file.Get("菜单", "菜单15"),
            "数据统计[+]◇  ━━数据统计━━  ◇[换行]发言排行[换行]邀请排行[换行]今日数据[换行]"
            "◇  ━━穗鸣群管━━  ◇");
  EXPECT_EQ(DefaultMenus().at(16).title, "人数控制");

  data.Write(kMenus, "[菜单]\r\n我的=甲[+]乙\r\n");
  Say(kAdmin, "关闭菜单");
  EXPECT_EQ(Stored(kMenus, "配置", "是否开启"), "2");
  Say(kAdmin, "开启菜单");
  EXPECT_EQ(data.Read(kMenus), "[菜单]\r\n我的=甲[+]乙\r\n[配置]\r\n是否开启=1\r\n");
}

TEST_F(AdminCommandsTest, CopiesSettingsByKeyAndLeavesTheGroupsOwnBusiness) {
  EXPECT_EQ(Say(kAdmin, "复制666666群配置到本群"), Acts{Said("[@40002] 操作失败")});
  const struct {
    std::string_view folder, section;
    bool copied;
  } sections[] = {{"进群验证", "进群验证", true},  {"提示系统", "群内提示", true},
                  {"邀请系统", "群内提示", true},  {"邀请系统", "邀请总数", false},
                  {"违规检测", "群内提示", true},  {"违规检测", "特殊撤回", true},
                  {"违规检测", "通知QQ", true},    {"违规检测", "警告次数", false},
                  {"关键词", "关键词", true},      {"关键词", "默认配置", true},
                  {"菜单", "菜单", true},          {"菜单", "配置", false},
                  {"指令系统", "权限配置", true},  {"指令系统", "触发语句", true},
                  {"指令系统", "回复配置", false}, {"指令系统", "超管", false},
                  {"问答系统", "群聊问答", true},  {"问答系统", "群临时问答", false},
                  {"签到系统", "配置", true},      {"黑白名单", "分群黑白名单配置", true}};
  const std::string own = "旧[+]1[+]2[+]3[+]4";  // The keyword filter deletes what is no rule.
  for (const auto& [folder, section, copied] : sections) {
    Put(GroupFile(folder, kOtherGroup), section, "甲", "\" 新 \"");
    Put(GroupFile(folder), section, "甲", own);
    Put(GroupFile(folder), section, "乙", own);
  }
  Put(GroupFile("问答系统", kOtherGroup), "配置", "群聊问答延迟", "");
  Put(GroupFile("问答系统"), "配置", "群聊问答延迟", "500");
  Put(kMenus, "配置", "是否开启", "1");

  EXPECT_EQ(Say(kAdmin, "复制666666群配置到本群"), Acts{Said("[@40002] 复制666666配置到本群成功")});
  for (const auto& [folder, section, copied] : sections) {
    EXPECT_EQ(Stored(GroupFile(folder), section, "甲"), copied ? " 新 " : own) << folder << section;
    EXPECT_EQ(Stored(GroupFile(folder), section, "乙"), own) << folder << section;
  }
  // A single key that the source holds goes even when it is empty; one that it lacks stays.
  EXPECT_THAT(data.Read(GroupFile("问答系统")), HasSubstr("\r\n群聊问答延迟=\r\n"));
  EXPECT_EQ(Stored(kMenus, "配置", "是否开启"), "1");
}

TEST_F(AdminCommandsTest, ASourceFileThatCannotBeReadCopiesNothing) {
  Put(GroupFile("进群验证", kOtherGroup), "进群验证", "甲", "新");
  Put(GroupFile("关键词", kOtherGroup), "默认配置", "甲", "新");
  data.Block(GroupFile("违规检测", kOtherGroup));
  EXPECT_EQ(
      Say(kAdmin, "复制666666群配置到本群"),
      (Acts{LoggedReadFailure(GroupFile("违规检测", kOtherGroup)), Said("[@40002] 操作失败")}));
  EXPECT_FALSE(data.Has(GroupFile("进群验证")));
  EXPECT_FALSE(data.Has(GroupFile("关键词")));
}

TEST_F(AdminCommandsTest, ATargetFileThatCannotBeReadCopiesNothing) {
  Put(GroupFile("进群验证", kOtherGroup), "进群验证", "甲", "新");
  Put(GroupFile("签到系统", kOtherGroup), "配置", "甲", "新");
  data.Block(GroupFile("签到系统"));
  EXPECT_EQ(Say(kAdmin, "复制666666群配置到本群"),
            (Acts{LoggedReadFailure(GroupFile("签到系统")), Said("[@40002] 操作失败")}));
  // Each file that cannot be read is named, the source's first.
  data.Block(GroupFile("违规检测", kOtherGroup));
  EXPECT_EQ(Say(kAdmin, "复制666666群配置到本群"),
            (Acts{LoggedReadFailure(GroupFile("违规检测", kOtherGroup)),
                  LoggedReadFailure(GroupFile("签到系统")), Said("[@40002] 操作失败")}));
  EXPECT_FALSE(data.Has(GroupFile("进群验证")));
  EXPECT_FALSE(data.Has(kMenus));
}

TEST_F(AdminCommandsTest, AQueryOfAFileThatCannotBeReadAnswersThatItFailed) {
  const struct {
    std::string file;
    QQ sender;
    std::string_view query;
  } queries[] = {
      {kViolations, kAdmin, "查警告次数50001"},
      {kStatistics, kAdmin, "今日数据"},
      {kStatistics, kAdmin, "发言排行"},
      {GroupFile("关键词"), kAdmin, "查违禁词"},
      {GroupFile("签到系统"), kAdmin, "查签到数据50001"},
      {"定时系统\\定时.ini", kSuperAdmin, "查定时任务"},
      {GroupFile("邀请系统"), kMember, "邀请排行"},
      {GroupFile("邀请系统"), kMember, "今日邀请排行"},
      {kCommands, kOwner, "查超管列表"},  // Last: it takes the super administrator away.
  };
  for (const auto& [file, sender, query] : queries) {
    data.Block(file);
    EXPECT_EQ(Say(sender, query),
              (Acts{LoggedReadFailure(file), Said(Concat("[@", sender, "] 操作失败"))}))
        << query;
    data.Unblock(file);
  }
}

TEST_F(AdminCommandsTest, AWarningCountThatCannotBeResetIsReportedAfterTheKick) {
  Put(kViolations, "群内提示", "警告次数", "1");
  Put(kViolations, "群内提示", "警告提示", "[at发言QQ]踢出");
  std::atomic<int> renames = 0;
  files.Watch([&renames](FileOperation operation, const Path& path) {
    return operation != FileOperation::kRename || !EndsWith(path.Text(), "违规检测\\555555.ini") ||
           ++renames < 2;
  });
  EXPECT_EQ(Say(kAdmin, "警告50001"),
            (Acts{kKick, Said("[@50001]踢出"), LoggedSaveFailure(kViolations),
                  Said("[@40002] 失败 原因：保存失败")}));
  EXPECT_EQ(Stored(kViolations, "警告次数", "50001"), "1");
}

TEST_F(AdminCommandsTest, AFailedWriteIsNoSuccess) {
  Put(GroupFile("关键词", kOtherGroup), "默认配置", "甲", "1");
  data.Block(GroupFile("关键词") + ".tmp");  // So that the copy's write is never put in place.
  data.Write("10001\\菜单", "a file in the folder's place");
  data.Write("10001\\违规检测", "a file in the folder's place");
  for (const char* message :
       {"开启菜单", "警告50001", "减警告次数50001 1", "复制666666群配置到本群"}) {
    EXPECT_THAT(Say(kAdmin, message),
                ElementsAre(StartsWith("输出日志"), Said("[@40002] 失败 原因：保存失败")))
        << message;
  }
}

}  // namespace
}  // namespace suiming
