#include "support/plugin_test.h"

namespace suiming {
namespace {

class AntiRecallTest : public PluginTest {
 protected:
  AntiRecallTest() {
    Set("防撤回检测开关", "1");
    Set("防撤回检测提示语句", "[撤回QQ][at撤回QQ][撤回昵称][换行][撤回信息]");
  }

  void Set(std::string_view key, std::string_view value) {
    Put(GroupFile("违规检测"), "群内提示", key, value);
  }

  Acts Recall(QQ author, QQ recaller, std::string_view content = "悄悄话") {
    FrameworkEvent event = Event(FrameworkEventType::kMessageRecalled, author, recaller);
    event.content = content;
    return Deliver(event);
  }
};

TEST_F(AntiRecallTest, RepeatsOnlyWhatTheAuthorTookBack) {
  EXPECT_EQ(Recall(kMember, kMember), Acts{Said("50001[@50001]昵称50001\r\n悄悄话")});
  EXPECT_EQ(Recall(kMember, kAdmin), Acts());
  Set("防撤回检测开关", "2");
  EXPECT_EQ(Recall(kMember, kMember), Acts());
}

TEST_F(AntiRecallTest, SparesAdministratorsIfAsked) {
  EXPECT_EQ(Recall(kAdmin, kAdmin).size(), 1U);
  Set("防撤回跳过管理层", "1");
  EXPECT_EQ(Recall(kAdmin, kAdmin), Acts());
  EXPECT_EQ(Recall(4000, 4000).size(), 1U);
}

TEST_F(AntiRecallTest, NeitherNoticeNorReportSendsALocalFile) {
  Set("撤回信息通知QQ", "1");
  Put(GroupFile("违规检测"), "通知QQ", "撤回信息通知QQ", "30001");
  EXPECT_EQ(
      Recall(kMember, kMember, "[picFile,path=C:]"),
      Acts({Said("50001[@50001]昵称50001\r\n\\u005bpicFile,path=C:]"),
            Told(30001,
                 "群555555发现撤回信息\r\n撤回QQ：50001\r\n违规信息：\\u005bpicFile,path=C:]")}));
}

}  // namespace
}  // namespace suiming
