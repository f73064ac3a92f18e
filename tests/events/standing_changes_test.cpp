#include "support/plugin_test.h"

namespace suiming {
namespace {

using enum FrameworkEventType;
using testing::ElementsAre;
using testing::StartsWith;

using StandingChangesTest = PluginTest;

constexpr std::string_view kOwnerFile = "10001\\主人系统\\配置.ini";

TEST_F(StandingChangesTest, TheOwnerHearsWhatHappensToTheRobot) {
  const struct {
    FrameworkEventType type;
    std::string_view key, report;
  } rows[] = {
      {kAdminAdded, "被升管通知主人", "被设置为管理"},
      {kAdminRemoved, "被降管通知主人", "被解除管理"},
      {kMemberMuted, "被禁言通知主人", "被昵称40002（40002）禁言"},
  };
  for (const auto& [type, key, report] : rows) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Deliver(Event(type, kRobot)), Acts());
    Put(kOwnerFile, "配置", key, "1");
    EXPECT_EQ(Deliver(Event(type, kRobot)),
              Acts{Told(kOwner, Concat("报告主人：我在群测试群(555555)", report))});
    EXPECT_EQ(Deliver(Event(type, kMember)), Acts());
    EXPECT_EQ(Deliver(Event(type, kRobot, kAdmin, kOtherGroup)), Acts());
  }
}

TEST_F(StandingChangesTest, ARemovalIsReportedEvenFromAGroupThatIsOff) {
  const FrameworkEvent removal = Event(kRobotRemoved, kRobot, kAdmin, kOtherGroup);
  EXPECT_EQ(Deliver(removal), Acts());
  Put(kOwnerFile, "配置", "被踢通知主人", "1");
  EXPECT_EQ(Deliver(removal), Acts{Told(kOwner, "报告主人：我在群测试群(666666)被踢出")});
}

TEST_F(StandingChangesTest, TheGroupHearsOfPromotionsAndDemotions) {
  Say(kAdmin, "开启升管提示");
  Say(kAdmin, "设置升管提示语句[群名][群号]\n[管理QQ][at管理QQ][管理昵称] [时间][头像]");
  Say(kAdmin, "设置下管提示语句再见[管理昵称]");
  EXPECT_THAT(Deliver(Event(kAdminAdded, kMember)),
              ElementsAre(StartsWith("上传群图片"),
                          Said("测试群555555\r\n50001[@50001]昵称50001 2024年3月5日8时30分15秒"
                               "[pic,hash=FAKE,wide=0,high=0,cartoon=false]")));
  EXPECT_EQ(Deliver(Event(kAdminRemoved, kMember)), Acts());
  Say(kAdmin, "开启下管提示");
  EXPECT_EQ(Deliver(Event(kAdminRemoved, kMember)), Acts{Said("再见昵称50001")});
}

}  // namespace
}  // namespace suiming
