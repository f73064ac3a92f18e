#include "support/plugin_test.h"

namespace suiming {
namespace {

class ForwardingTest : public PluginTest {
 protected:
  void PutRule(std::string_view rule, std::string_view key = "信息转发1") {
    Put("信息转发\\信息转发.ini", "信息转发", key, ReplaceAll(rule, ";", "[+]"));
  }
};

TEST_F(ForwardingTest, ARuleFiltersRewritesAndFramesTheCopy) {
  const auto copy = [](std::string_view text) { return Said(text, 7); };
  const struct {
    std::string_view rule;
    Acts acts;
  } cases[] = {
      {"555555;空;空;空;空;7|8;前[换行];后",
       {copy("前\r\n空的甲乙后"), Said("前\r\n空的甲乙后", 8)}},
      {"555555;空;空;空;空;7;前;", {copy("空的甲乙")}},
      {"555555;空;空;空;空", {}},
      {"55555|5555555;空;空;空;空;7", {}},
      {"555555;5000|50002;空;空;空;7", {}},
      {"555555;;空;空;空;7", {}},
      {"555555|555555;50001;;空;空;7", {copy("空的甲乙"), copy("空的甲乙")}},
      {"555555;空;丙|甲;空;甲*丁;7", {}},
      {"555555;空;空;丙;甲*丙;7", {}},
      {"555555;空;空;丙|甲|乙;甲*中*丁|乙*|的|*x|丁*戊;7;甲;空", {copy("甲空的戊")}},
  };
  for (const auto& [rule, acts] : cases) {
    PutRule(rule);
    EXPECT_EQ(Say(kMember, "空的甲乙"), acts) << rule;
  }
}

TEST_F(ForwardingTest, OnlyTheRuleItselfCanNameALocalFile) {
  PutRule("555555;空;空;空;X*|图*[picFile,path=a];7;[;[picFile,path=b]");
  EXPECT_EQ(Say(kMember, "AudioFile,path=c][picXFile,path=d]图"),
            Acts{Said("\\u005bAudioFile,path=c]\\u005bpicFile,path=d][picFile,path=a]"
                      "[picFile,path=b]",
                      7)});
}

TEST_F(ForwardingTest, EveryPieceIsForwardedEvenFromAGroupThatIsOff) {
  PutRule("666666;空;空;空;空;7");
  GroupMessageEvent piece = Message(kMember, "上半", kOtherGroup);
  piece.pieceSetId = 9;
  piece.pieceCount = 2;
  EXPECT_EQ(Deliver(piece), Acts{Said("上半", 7)});
}

TEST_F(ForwardingTest, TheRobotsOwnCopyDoesNotGoRoundARingOfGroups) {
  PutRule("555555;空;空;空;空;666666");
  PutRule("666666;空;空;空;空;555555|7", "信息转发2");
  EXPECT_EQ(Say(kMember, "早"), Acts{Said("早", kOtherGroup)});
  EXPECT_EQ(Say(kRobot, "早", kOtherGroup), Acts{Said("早", 7)});

  PutRule("666666;空;空;空;空;8|7", "信息转发2");
  PutRule("8;空;空;空;空;8|555555", "信息转发3");
  EXPECT_EQ(Say(kRobot, "早", kOtherGroup), Acts{Said("早", 7)});
}

}  // namespace
}  // namespace suiming
