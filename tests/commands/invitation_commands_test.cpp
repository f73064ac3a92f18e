#include "support/plugin_test.h"

namespace suiming {
namespace {

using enum FrameworkEventType;

class InvitationCommandsTest : public PluginTest {
 protected:
  void EnableQueries() {
    for (const char* command : {"开启我的邀请提示", "开启查询邀请提示", "开启查邀请人提示"}) {
      Say(kAdmin, command);
    }
  }

  const std::string file = GroupFile("邀请系统");
};

TEST_F(InvitationCommandsTest, EachMessageIsSwitchedAndWordedUnderItsOwnKeys) {
  const struct {
    std::string_view name, worded, folder, key;
  } rows[] = {
      {"邀请进群提示", "", "邀请系统", "邀请进群提示"},
      {"我的邀请提示", "", "邀请系统", "查询邀请提示"},
      {"查询邀请提示", "", "邀请系统", "查询他人提示"},
      {"查邀请人提示", "", "邀请系统", "查邀请人提示"},
      {"进群欢迎", "语句", "提示系统", "进群欢迎"},
      {"进群私聊", "语句", "提示系统", "进群私聊"},
      {"退群提示", "语句", "提示系统", "退群提示"},
      {"被踢提示", "语句", "提示系统", "被踢提示"},
      {"升管提示", "语句", "提示系统", "升管提示"},
      {"下管提示", "语句", "提示系统", "下管提示"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto stored = [&](std::string_view ending) {
      return Stored(GroupFile(row.folder), "群内提示", Concat(row.key, ending));
    };
    EXPECT_EQ(Say(kMember, Concat("开启", row.name)), Acts());
    EXPECT_EQ(Say(kAdmin, Concat("开启", row.name)), Acts{Said("[@40002] 开启成功！")});
    EXPECT_EQ(stored("开关"), "1");
    EXPECT_EQ(Say(kAdmin, Concat("关闭", row.name)), Acts{Said("[@40002] 关闭成功！")});
    EXPECT_EQ(stored("开关"), "2");
    EXPECT_EQ(Say(kAdmin, Concat("设置", row.name, row.worded, "甲\r\n\\u005b群名\\u005D")),
              Acts{Said("[@40002] 设置成功！")});
    EXPECT_EQ(stored("语句"), "甲[换行][群名]");
  }
}

TEST_F(InvitationCommandsTest, InvitationsAndDeparturesShowInTheQueriesAndRankings) {
  EnableQueries();
  Deliver(Event(kMemberInvited, 70001, kOtherMember));
  for (const QQ invitee : {70002, 70003, 70004}) Deliver(Event(kMemberInvited, invitee, kMember));
  Deliver(Event(kMemberLeft, 70002));

  const std::string figures =
      "总邀请数：3人\r\n有效邀请：2人\r\n退群人数：1人\r\n      ……★穗鸣群管★……";
  EXPECT_EQ(Say(kMember, "我的邀请"), Acts{Said("[@50001]\r\n" + figures)});
  EXPECT_EQ(Say(kAdmin, "查询邀请[@50001] "),
            Acts{Said("[@40002]\r\n[@50001]昵称5000150001邀请数据如下↓\r\n" + figures)});
  EXPECT_EQ(Say(kAdmin, "查邀请人70002"),
            Acts{Said("邀请他的人是：50001（昵称50001）\r\n      ……★穗鸣群管★……")});
  EXPECT_EQ(Say(kAdmin, "查邀请人70009"), Acts{Said("未查询到邀请人")});

  const Acts ranking{Said(
      "[@50002] 第1名昵称50001(50001):2人\r\n第2名昵称50002(50002):1人\r\n本排名只显示前十名")};
  EXPECT_EQ(Say(kOtherMember, "今日邀请排行"), ranking);
  Advance(24h);
  EXPECT_EQ(Say(kOtherMember, "邀请排行"), ranking);
  EXPECT_EQ(Say(kOtherMember, "今日邀请排行"), Acts{Said("[@50002] 本排名只显示前十名")});
}

TEST_F(InvitationCommandsTest, AQueryThatIsOffNeitherAnswersNorRefuses) {
  Put(GroupFile("指令系统"), "配置", "是否提示权限不足", "1");
  Put(GroupFile("指令系统"), "配置", "权限不足提示", "[权限]");
  for (const char* query : {"我的邀请", "查询邀请50002", "查邀请人50002"}) {
    EXPECT_EQ(Say(kMember, query), Acts());
  }
  EnableQueries();
  EXPECT_EQ(Say(kMember, "查询邀请50002"), Acts{Said("群管及以上")});
  EXPECT_EQ(Say(kMember, "查邀请人50002"), Acts{Said("群管及以上")});
}

TEST_F(InvitationCommandsTest, ReadsTheOlderFormOfATotalAndLeavesItAlone) {
  EnableQueries();
  Put(file, "群内提示", "查询邀请提示语句", "[总邀请数]/[有效邀请数]/[退群人数]");
  Put(file, "邀请总数", "50001", "400001||400003|");
  const std::string before = data.Read(file);

  EXPECT_EQ(Say(kMember, "我的邀请"), Acts{Said("3/2/1")});
  EXPECT_EQ(Say(kMember, "邀请排行"),
            Acts{Said("[@50001] 第1名昵称50001(50001):2人\r\n本排名只显示前十名")});
  EXPECT_EQ(data.Read(file), before);
}

TEST_F(InvitationCommandsTest, MoreDeparturesThanInvitationsResetBothCounts) {
  data.Write(file,
             "[群内提示]\r\n查询他人提示开关=1\r\n查询他人提示语句=[总邀请数]/[退群人数]\r\n"
             "[邀请总数]\r\n50001=3\r\n50002=1\r\n50003=5\r\n"
             "[退群人数]\r\n50001=5\r\n50002=4\r\n50003=5\r\n");
  EXPECT_EQ(Say(kAdmin, "查询邀请50001"), Acts{Said("0/0")});
  EXPECT_EQ(Stored(file, "退群人数", "50001"), "0");
  EXPECT_EQ(Stored(file, "退群人数", "50002"), "4");

  host.SetNickname(50003, "[picFile,path=C:]");
  EXPECT_EQ(Say(kAdmin, "邀请排行"),
            Acts{Said("[@40002] 第1名昵称50001(50001):0人\r\n第2名昵称50002(50002):0人\r\n"
                      "第3名\\u005bpicFile,path=C:](50003):0人\r\n本排名只显示前十名")});
  EXPECT_THAT(data.Read(file), testing::EndsWith("50001=0\r\n50002=0\r\n50003=5\r\n[退群人数]\r\n"
                                                 "50001=0\r\n50002=0\r\n50003=5\r\n"));
}

}  // namespace
}  // namespace suiming
