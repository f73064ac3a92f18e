#include "events/departures.h"

#include "support/plugin_test.h"

namespace suiming {
namespace {

class DeparturesTest : public PluginTest {
 protected:
  Acts Kicked(QQ member, KickOrigin origin) {
    Group group(GetContext(), kRobot, kGroup);
    NotifyMemberKicked(group, "群名", member, "小明", kAdmin, "老王", origin);
    return TakeActs();
  }

  Acts Left(QQ member) {
    Group group(GetContext(), kRobot, kGroup);
    NotifyMemberLeft(group, "群名", member, "小明");
    return TakeActs();
  }

  const std::string notices = GroupFile("提示系统");
};

TEST_F(DeparturesTest, AnnouncesALeaveAndAKickThatTheHostReports) {
  host.SetMemberCount(kGroup, 42);
  host.SetProfile(kMember, {.signature = "[picFile,path=a]", .country = "中", .city = "穗"});
  const std::string common = "[换行][群名][群号][时间][国家][省份][城市][签名][群人数]";
  const std::string filled = "\r\n群名5555552024年3月5日8时30分15秒中穗\\u005bpicFile,path=a]42";
  Put(notices, "群内提示", "被踢提示语句",
      "[被踢QQ][at被踢QQ][被踢昵称][操作QQ][操作QQ昵称][at操作QQ]" + common);
  Put(notices, "群内提示", "退群提示语句", "[退群QQ][at退群QQ][退群昵称][操作QQ][退群qq]" + common);
  EXPECT_EQ(Kicked(kMember, KickOrigin::kHost), Acts());
  EXPECT_EQ(Left(kMember), Acts());

  Put(notices, "群内提示", "被踢提示开关", "1");
  Put(notices, "群内提示", "退群提示开关", "1");
  EXPECT_EQ(Kicked(kMember, KickOrigin::kHost),
            Acts{Said("50001[@50001]小明40002老王[@40002]" + filled)});
  EXPECT_EQ(Kicked(kMember, KickOrigin::kPlugin), Acts());
  EXPECT_EQ(Left(kMember), Acts{Said("50001[@50001]小明[操作QQ][退群qq]" + filled)});
  EXPECT_EQ(data.Read(GroupFile("数据统计")), "[2024-3-5数据]\r\n被踢人数=3\r\n退群人数=2\r\n");
}

TEST_F(DeparturesTest, BlackListsWithAReasonWhereTheSwitchesAskForIt) {
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "被踢拉黑", "1");
  Put("黑白名单\\配置.ini", "全局黑白名单配置", "退群拉黑", "1");
  data.Write("10001\\黑白名单\\555555黑名单.ini", "150001\r\n50002\r\n");
  Kicked(kMember, KickOrigin::kPlugin);
  Kicked(kOtherMember, KickOrigin::kHost);
  Left(kAdmin);
  EXPECT_EQ(data.Read("10001\\黑白名单\\555555黑名单.ini"), "50001\r\n150001\r\n50002\r\n");
  EXPECT_EQ(data.Read("10001\\黑白名单\\555555黑名单拉黑原因.ini"),
            "[拉黑原因]\r\n50001=被踢出群\r\n");
  EXPECT_EQ(data.Read("黑白名单\\全局黑名单.ini"), "40002\r\n");
  EXPECT_EQ(data.Read("黑白名单\\全局黑名单拉黑原因.ini"), "[拉黑原因]\r\n40002=退出群555555\r\n");
}

TEST_F(DeparturesTest, CountsTheDepartureAgainstTheInviter) {
  const std::string file = GroupFile("邀请系统");
  data.Write(file,
             "[邀请人目录]\r\n50001=40002\r\n50002=40002\r\n"
             "[2024-3-5]\r\n40002=50001|150002||50001|\r\n[2024-3-5邀请人数]\r\n40002=3\r\n");
  Left(kMember);
  Kicked(kOtherMember, KickOrigin::kPlugin);
  Left(kGroupOwner);
  EXPECT_EQ(data.Read(file),
            "[邀请人目录]\r\n50001=40002\r\n50002=40002\r\n"
            "[2024-3-5]\r\n40002=|150002|||\r\n[2024-3-5邀请人数]\r\n40002=2\r\n"
            "[退群人数]\r\n40002=2\r\n");
}

}  // namespace
}  // namespace suiming
