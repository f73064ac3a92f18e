#include <set>

#include "host/msg_code.h"
#include "support/plugin_test.h"

namespace suiming {
namespace {

using enum FrameworkEventType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr QQ kStranger = 70001;
constexpr std::string_view kIdFile = "10001\\主人系统\\id记录.ini";
constexpr std::string_view kHowToAnswer = "\r\n回复格式：长按回复\\回复+信息ID+回复内容";
constexpr std::string_view kHowToDecide = "\r\n处理格式：长按回复同意*拒绝或同意*拒绝+处理ID";

class OwnerChannelTest : public PluginTest {
 protected:
  void Choose(std::string_view key, std::string_view value) {
    Put("10001\\主人系统\\配置.ini", "配置", key, value);
  }

  static std::string Quote(std::string notice) {
    return MsgCode::BuildReplyCode(notice, kRobot, 1, 2, 3);
  }

  // Neither has anything to do with a group that is switched on.
  Acts RequestFriendship() { return Deliver(Event(kFriendRequest, kStranger, 0, 0)); }
  Acts InviteRobot() { return Deliver(Event(kRobotInvited, kRobot, kStranger, kOtherGroup)); }
};

TEST_F(OwnerChannelTest, TheOwnerAnswersAFriendAndAMember) {
  Choose("收到私聊信息", "通知主人");
  const std::string notice = Concat(
      "信息ID=1\r\n来源好友：昵称70001(70001)\r\n信息内容：信息ID=2 退群555555", kHowToAnswer);
  EXPECT_EQ(Whisper(kStranger, "信息ID=2 退群555555"), Acts{Told(kOwner, notice)});
  EXPECT_EQ(Whisper(kMember, "[picFile,path=C:]", kGroup),
            Acts{Told(kOwner, Concat("信息ID=2\r\n来源好友：来源(群:555555成员:昵称50001)\r\n"
                                     "信息内容：\\u005bpicFile,path=C:]",
                                     kHowToAnswer))});
  EXPECT_EQ(data.Read(kIdFile),
            "[id数]\r\nid数=2\r\n[好友信息]\r\n1=70001\r\n2=群:555555成员:50001\r\n");

  const std::string done = Told(kOwner, "回复成功");
  EXPECT_EQ(Whisper(kOwner, Quote(notice) + "不退群"), Acts({Told(kStranger, "不退群"), done}));
  EXPECT_EQ(Whisper(kOwner, "回复2你好"), Acts({"发送群临时消息 10001 555555 50001 你好", done}));
  EXPECT_EQ(Whisper(kOwner, "回复3你好"), Acts{Told(kOwner, "该ID未记录信息")});
  EXPECT_EQ(Whisper(kOwner, "你好"), Acts());
}

TEST_F(OwnerChannelTest, QuestionsAreAnsweredBesideTheDirectReplyAndTheCommands) {
  Choose("收到私聊信息", "直接回复");
  Choose("直接回复语句", "不在[换行]稍等");
  Put("10001\\问答系统\\好友问答.ini", "好友问答", "a", "同意[+]模糊[+]好友");
  Put(GroupFile("问答系统"), "群临时问答", "a", "同意[+]模糊[+]临时");

  EXPECT_EQ(Whisper(kStranger, "同意1"),
            Acts({Told(kStranger, "好友"), Told(kStranger, "不在\r\n稍等")}));
  EXPECT_EQ(Whisper(kOwner, "同意1"), Acts({Told(kOwner, "好友"), Told(kOwner, "数据为空")}));
  EXPECT_EQ(Whisper(kOwner, "同意1", kGroup),
            Acts({Told(kOwner, "不在\r\n稍等"), "发送群临时消息 10001 555555 20001 临时"}));
}

TEST_F(OwnerChannelTest, DropsWhatIsNoWholeMessageToTheRobot) {
  EXPECT_EQ(Whisper(kStranger, "你好"), Acts());
  Choose("收到私聊信息", "通知主人");
  EXPECT_EQ(Whisper(kRobot, "你好"), Acts());
  EXPECT_EQ(Whisper(kMember, "你好", kOtherGroup), Acts());

  PrivateMessageEvent message = PrivateMessage(kMember, "你好", kGroup);
  message.messageSubType = 1;
  EXPECT_EQ(Deliver(message), Acts());
  message.messageSubType = 0;
  message.pieceSetId = 9;
  message.pieceCount = 2;
  EXPECT_EQ(Deliver(message), Acts());
  message.pieceIndex = 1;
  EXPECT_THAT(Deliver(message), ElementsAre(HasSubstr("信息ID=1\r\n")));
}

TEST_F(OwnerChannelTest, MessagesAtOneMomentGetIdsOfTheirOwnThatStartAgainAfter100) {
  Choose("收到私聊信息", "通知主人");
  Put(kIdFile, "id数", "id数", "96");
  OnEightThreads([&](int i) { plugin.OnPrivateMessage(PrivateMessage(kStranger + i, "你好")); });

  std::set<std::string> ids;
  for (const std::string& act : TakeActs()) {
    const std::string id = TextBetween(act, "信息ID=", "\r\n");
    EXPECT_EQ(Stored(kIdFile, "好友信息", id), TextBetween(act, "(", ")"));
    ids.insert(id);
  }
  EXPECT_THAT(ids, testing::UnorderedElementsAre("97", "98", "99", "100", "1", "2", "3", "4"));
}

TEST_F(OwnerChannelTest, ANoticeWhoseRecordWasNotKeptCarriesNoId) {
  Choose("收到私聊信息", "通知主人");
  data.Block(kIdFile);
  EXPECT_THAT(Whisper(kStranger, "你好"), ElementsAre(StartsWith(Told(kOwner, "来源好友："))));
}

TEST_F(OwnerChannelTest, RecordsThatCannotBeReadAreNotSaidToBeEmpty) {
  data.Block(kIdFile);
  const std::string logged = LoggedReadFailure(kIdFile);
  EXPECT_EQ(Whisper(kOwner, "回复1你好"), (Acts{logged, Told(kOwner, "回复失败")}));
  EXPECT_EQ(Whisper(kOwner, "同意1"), (Acts{logged, Told(kOwner, "处理失败")}));
  EXPECT_EQ(Whisper(kOwner, "拒绝1"), (Acts{logged, Told(kOwner, "处理失败")}));
}

TEST_F(OwnerChannelTest, TheOwnerDecidesAFriendRequestAndAnInvitation) {
  Choose("被加好友", "通知主人");
  Choose("被邀请进群", "通知主人");
  const std::string request =
      Concat("处理ID=1\r\nQQ：70001\r\n昵称：昵称70001\r\n请求添加我为好友 ", kHowToDecide);
  const std::string invitation =
      Concat("处理ID=2\r\nQQ：70001\r\n昵称：昵称70001\r\n请求邀请我加入群：666666", kHowToDecide);
  EXPECT_EQ(RequestFriendship(), Acts{Told(kOwner, request)});
  EXPECT_EQ(InviteRobot(), Acts{Told(kOwner, invitation)});
  EXPECT_EQ(data.Read(kIdFile),
            "[被加好友id数]\r\nid数=2\r\n[被加好友]\r\n1=70001+77\r\n2=666666+10001+77\r\n"
            "[id数属于]\r\n1=被加好友\r\n2=被邀进群\r\n");

  EXPECT_EQ(Whisper(kStranger, "同意1"), Acts());
  const std::pair<std::string, std::string> decisions[] = {
      {"同意1", "处理好友验证事件 10001 70001 77 1"},
      {Quote(request) + "拒绝", "处理好友验证事件 10001 70001 77 2"},
      {Quote(invitation) + "同意", "处理群验证事件 10001 666666 10001 77 11 1 "},
      {"拒绝2", "处理群验证事件 10001 666666 10001 77 12 1 "},
  };
  for (const auto& [content, act] : decisions) {
    EXPECT_EQ(Whisper(kOwner, content), Acts({act, Told(kOwner, "处理成功")}));
  }

  Put(kIdFile, "被加好友", "2", "666666+77");
  EXPECT_EQ(Whisper(kOwner, "同意2"), Acts{Told(kOwner, "数据为空")});
}

TEST_F(OwnerChannelTest, FriendRequestsAreAnsweredAsChosen) {
  EXPECT_EQ(RequestFriendship(), Acts());
  Choose("被加好友", "拒绝");
  EXPECT_EQ(RequestFriendship(), Acts{"处理好友验证事件 10001 70001 77 2"});

  const std::string approval = "处理好友验证事件 10001 70001 77 1";
  Choose("被加好友", "同意");
  Choose("被加好友发送信息内容", "你好[换行]欢迎");
  EXPECT_EQ(RequestFriendship(), Acts{approval});
  EXPECT_EQ(clock.Elapsed(), 2s);

  Choose("被加好友发送信息", "1");
  Choose("被加好友通知主人", "1");
  EXPECT_THAT(RequestFriendship(),
              ElementsAre(approval, Told(kStranger, "你好\r\n欢迎"), HasSubstr("处理ID=1\r\n")));
  Choose("被加好友", "通知主人");
  EXPECT_THAT(RequestFriendship(), ElementsAre(HasSubstr("处理ID=2\r\n")));
}

TEST_F(OwnerChannelTest, InvitationsAreAnsweredAsChosen) {
  EXPECT_EQ(InviteRobot(), Acts());
  Choose("被邀请进群拒绝理由", "不去");
  const std::pair<const char*, const char*> rows[] = {
      {"同意", "11 1 "}, {"拒绝", "12 1 不去"}, {"忽略", "14 1 "}};
  for (const auto& [choice, answer] : rows) {
    Choose("被邀请进群", choice);
    EXPECT_EQ(InviteRobot(), Acts{Concat("处理群验证事件 10001 666666 10001 77 ", answer)});
  }
}

TEST_F(OwnerChannelTest, GroupsAndFriendsAreChangedOnlyWithANumber) {
  const struct {
    std::string_view word, act, deed;
  } rows[] = {
      {"退群", "退群 10001 123456", "退群"},
      {"加群", "添加群 10001 123456 ", "加群"},
      {"加好友", "添加好友 10001 123456  ", "添加好友"},
      {"删好友", "删除好友 10001 123456", "删除好友"},
  };
  for (const auto& [word, act, deed] : rows) {
    EXPECT_EQ(Whisper(kOwner, Concat(word, "123456")),
              Acts({std::string(act), Told(kOwner, Concat(deed, "成功"))}));
    EXPECT_EQ(Whisper(kOwner, Concat(word, "吧")), Acts{Told(kOwner, Concat(deed, "失败"))});
  }
}

TEST_F(OwnerChannelTest, TheHostsRefusalsAreReported) {
  host.Answer("退群", false);
  EXPECT_EQ(Whisper(kOwner, "退群123456"), Acts({"退群 10001 123456", Told(kOwner, "退群失败")}));
  host.Answer("api是否有权限", false);
  EXPECT_EQ(Whisper(kOwner, "退群123456"), Acts{Told(kOwner, "无权限")});
  EXPECT_EQ(Whisper(kOwner, "删好友123456"), Acts{Told(kOwner, "无权限")});
}

}  // namespace
}  // namespace suiming
