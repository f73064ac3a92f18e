#include "host/msg_code.h"

#include <gtest/gtest.h>

#include "host/reply_content.h"
#include "platform/code_page.h"

namespace suiming {
namespace {

TEST(MsgCode, OrdersDefaultsAndClampsItsValues) {
  const std::pair<std::string, std::string_view> cases[] = {
      {MsgCode::BuildAtCode(4'000'000'000), "[@4000000000]"},
      {MsgCode::BuildAtCode(1, true), "[@1] "},
      {MsgCode::BuildPictureFileCode("C:\\a,b].png"), "[picFile,path=C:\\a,b].png]"},
      {MsgCode::BuildPictureShowCode("H"),
       "[picShow,hash=H,showtype=40000,wide=0,high=0,cartoon=false]"},
      {MsgCode::BuildSmallFaceCode(1, "n"), "[smallFace,name=n,Id=1]"},
      {MsgCode::BuildShakeCode(1, 2, "n"), "[Shake,name=n,Type=2,Id=1]"},
      {MsgCode::BuildLimitedShowCode(1, 2, "n", -1), "[limiShow,Id=1,name=n,type=2,object=-1]"},
      {MsgCode::BuildStickerCode("x", "y", "w", "h", "r", 1, 2, 3),
       "[Sticker,X=x,Y=y,Width=w,Height=h,Rotate=r,Req=2,Random=3,SendTime=1]"},
      {MsgCode::BuildShareCode(false, 5), "[Share,ID=5,Type=Group]"},
      {MsgCode::BuildDiceCode(0),
       "[bigFace,Id=11464,name=[随机骰子]6,hash=4823D3ADB15DF08014CE5D6796B76EE1,"
       "flag=c7f3b05e1d8a4962]"},
      {MsgCode::BuildRockPaperScissorsCode(4),
       "[bigFace,Id=11415,name=[猜拳]1,hash=83C8A293AE65CA140F348120A77448EE,"
       "flag=5a81c2d04b7f3e96]"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST(MsgCode, AReplyQuotesItsContentWithoutEarlierReplies) {
  const std::string tail = ",SendQQID=1,Req=2,Random=3,SendTime=4]";
  std::string content = "[Reply,Content=x" + tail + "a[reply,content=\r" + tail + "中";
  EXPECT_EQ(MsgCode::BuildReplyCode(content, 10001, 99, 7, 123),
            "[Reply,Content=\\u0061\\u4E2D,SendQQID=10001,Req=7,Random=123,SendTime=99]");
  EXPECT_EQ(content, "a中");

  EXPECT_EQ(WithoutReplyCodes("[Re[Reply,Content=" + tail + "ply,Content=" + tail), "");
  EXPECT_EQ(WithoutReplyCodes("[Reply,Content=\n" + tail), "[Reply,Content=\n" + tail);
}

TEST(MsgCode, ReplyContentDropsWhatIsNoCharacter) {
  EXPECT_EQ(EncodeReplyContent("\xFF?\xB0 \xB0"), "\\u003F\\u0020");
  EXPECT_EQ(EncodeReplyContent(std::string_view("a\0b", 3)), "\\u0061");
}

TEST(MsgCode, ReplyContentWritesBothSurrogates) {
  if (ToUtf16("a", CodePage::kGb18030).empty()) GTEST_SKIP() << "this system has no GB18030";
  EXPECT_EQ(EncodeReplyContent("😀"), "\\uD83D\\uDE00");
}

}  // namespace
}  // namespace suiming
