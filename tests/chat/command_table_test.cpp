#include "chat/command_table.h"

#include "support/plugin_test.h"

namespace suiming {
namespace {

constexpr Setting kNote{{{Scope::kGroup, "试验"}, "配置"}, "备注"};

// A family with a row of each kind.
const CommandTable& Family() {
  const Action show = [](Call& call) { return call.ReplyAboutTarget({{"[参数]", call.argument}}); };
  static const CommandTable kTable = {
      SwitchPair("试验", kNote),
      StoreLine("记一行*", kNote),
      StoreTemplate("记模板*", kNote),
      Command{.key = "等*秒", .form = ArgumentBefore("秒"), .reply = "<[参数]>", .act = show},
      Command{.key = "点+对方QQ/at对方",
              .form = TargetForm,
              .protects = true,
              .reply = "[被操作QQ]([被操作昵称])[at被操作QQ]",
              .act = show},
  };
  return kTable;
}

class CommandEngineTest : public PluginTest {
 protected:
  Acts Run(QQ sender, std::string_view message) {
    Group group(GetContext(), kRobot, kGroup);
    const bool answered = Family().Run(group, sender, message);
    Acts acts = TakeActs();
    EXPECT_EQ(answered, !acts.empty()) << message;
    return acts;
  }

  void Configure(std::string_view section, std::string_view key, std::string_view value) {
    Put(GroupFile("指令系统"), section, key, value);
  }
};

TEST_F(CommandEngineTest, SeedsTriggersAsFarAsTheMessageGets) {
  Configure("触发语句", "开启试验", "开");
  Run(kOwner, "记一行a");
  EXPECT_EQ(data.Read(GroupFile("指令系统")),
            "[超管]\r\n超管=30001|\r\n[触发语句]\r\n开启试验=开\r\n关闭试验=关闭试验\r\n记一行*="
            "记一行\r\n");
  EXPECT_EQ(Run(kOwner, "开启试验"), Acts());
  EXPECT_EQ(Stored(GroupFile("指令系统"), "触发语句", "点+对方QQ/at对方"), "点");
  EXPECT_EQ(Run(kOwner, "开"), Acts{Said("[@20001] 开启成功！")});
}

TEST_F(CommandEngineTest, MatchesEachFormStrictly) {
  for (const char* message :
       {"开启试验 ", "请记一行a", "记一行a记一行", "等5秒钟", "等5秒6秒", "等5", "点 50001",
        "点50001 ", "点[@50001]  ", "点[@1234]", "点12345678901", "请点50001"}) {
    EXPECT_EQ(Run(kOwner, message), Acts()) << message;
  }
  EXPECT_EQ(Run(kOwner, "等 5秒"), Acts{Said("< 5>")});
  for (const char* message : {"点50001", "点[@50001]", "点[@50001] ", "点0050001"}) {
    EXPECT_EQ(Run(kOwner, message), Acts{Said("50001(昵称50001)[@50001] ")}) << message;
  }
}

TEST_F(CommandEngineTest, EachLevelAdmitsItsSendersAndRefusesTheRest) {
  const std::vector<QQ> ranks = {kOwner, kSuperAdmin, kGroupOwner, kAdmin, kMember, 2000, 4000};
  const struct {
    std::string_view stored, shown;
    size_t admitted;
  } levels[] = {{"主人", "主人", 1},
                {"超管及以上", "超管及以上", 2},
                {"群管及以上", "群管及以上", 4},
                {"成员及以上", "", 7},
                {"停用", "停用", 0},
                {"", "群管及以上", 4},
                {"管理员", "管理员", 4}};
  for (const bool aloud : {false, true}) {
    Configure("配置", "是否提示权限不足", aloud ? "1" : "2");
    for (const auto& [stored, shown, admitted] : levels) {
      Configure("权限配置", "开启试验", stored);
      for (size_t rank = 0; rank < ranks.size(); ++rank) {
        const std::string at = Concat("[@", ranks[rank], "]");
        const Acts refusal{
            Said(Concat(at, "\r\n该指令当前可使用权限为", shown, "，您无权使用该指令"))};
        EXPECT_EQ(Run(ranks[rank], "开启试验"), rank < admitted ? Acts{Said(at + " 开启成功！")}
                                                : aloud         ? refusal
                                                                : Acts())
            << stored << at;
      }
    }
  }
}

TEST_F(CommandEngineTest, AnOwnerSettingThatIsNoQQAdmitsNobody) {
  Put("10001\\主人系统\\配置.ini", "配置", "主人", "全部");
  Configure("权限配置", "开启试验", "主人");
  EXPECT_EQ(Run(kMember, "开启试验"), Acts());
}

TEST_F(CommandEngineTest, ASilentRefusalFallsThroughToTheNextCommand) {
  Configure("触发语句", "关闭试验", "开启试验");
  Configure("权限配置", "关闭试验", "成员及以上");
  Configure("回复配置", "关闭试验", "[AT发言人][换行]关了");
  EXPECT_EQ(Run(kAdmin, "开启试验"), Acts{Said("[@40002] 开启成功！")});
  EXPECT_EQ(Run(kMember, "开启试验"), Acts{Said("[@50001]\r\n关了")});
  EXPECT_EQ(Stored(GroupFile("试验"), "配置", "备注"), "2");
}

TEST_F(CommandEngineTest, OnlyTheOwnerMayAimAtTheManagement) {
  for (const char* message : {"点20001", "点020001", "点[@30001]", "点40001", "点40002"}) {
    EXPECT_EQ(Run(kSuperAdmin, message), Acts{Said("[@30001] 你无权操作对方QQ")}) << message;
  }
  EXPECT_EQ(Run(kOwner, "点40001"), Acts{Said("40001(昵称40001)[@40001] ")});
}

TEST_F(CommandEngineTest, UnreadableRightsRunNoCommandAndRefuseNobody) {
  const std::string commands = GroupFile("指令系统");
  const std::string owners = "10001\\主人系统\\配置.ini";
  Configure("配置", "是否提示权限不足", "1");
  data.Block(owners);
  // The owner, or the super administrator, might be the robot's owner.
  EXPECT_EQ(Run(kOwner, "开启试验"), (Acts{LoggedReadFailure(owners), Said("[@20001] 操作失败")}));
  EXPECT_EQ(Run(kSuperAdmin, "点40001"),
            (Acts{LoggedReadFailure(owners), Said("[@30001] 操作失败")}));
  EXPECT_EQ(Run(kAdmin, "开启试验"), Acts{Said("[@40002] 开启成功！")});
  Configure("权限配置", "开启试验", "停用");  // Which refuses the owner too.
  EXPECT_EQ(Run(kOwner, "开启试验"),
            Acts{Said("[@20001]\r\n该指令当前可使用权限为停用，您无权使用该指令")});
  Configure("权限配置", "开启试验", "主人");
  Configure("配置", "是否提示权限不足", "2");
  Group quiet(GetContext(), kRobot, kGroup);
  EXPECT_FALSE(Family().Run(quiet, kOwner, "开启试验"));
  EXPECT_EQ(TakeActs(), Acts{LoggedReadFailure(owners)});
  Configure("权限配置", "开启试验", "");
  data.Unblock(owners);
  Put(owners, "配置", "主人", "20001");

  // The command might have been switched off, even for the owner.
  data.Block(commands);
  EXPECT_EQ(Run(kOwner, "关闭试验"),
            (Acts{LoggedReadFailure(commands), Said("[@20001] 操作失败")}));
  Group group(GetContext(), kRobot, kGroup);
  EXPECT_FALSE(Family().Run(group, kAdmin, "关闭试验"));
  EXPECT_EQ(TakeActs(), Acts{LoggedReadFailure(commands)});
  EXPECT_EQ(Stored(GroupFile("试验"), "配置", "备注"), "1");
}

TEST_F(CommandEngineTest, AnArgumentCannotAddALineToTheFile) {
  Run(kOwner, "记一行a\n[超管]");
  EXPECT_EQ(data.Read(GroupFile("试验")), "[配置]\r\n备注=a\r\n");
  Run(kOwner, "记模板a\r\nb\nc\r\\u005b昵称\\u005d");
  EXPECT_EQ(data.Read(GroupFile("试验")), "[配置]\r\n备注=a[换行]b[换行]c[换行][昵称]\r\n");
}

}  // namespace
}  // namespace suiming
