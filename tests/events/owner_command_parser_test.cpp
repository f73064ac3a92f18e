#include "events/owner_command_parser.h"

#include <gtest/gtest.h>

#include "host/msg_code.h"

namespace suiming {
namespace {

using enum OwnerCommand::Kind;

std::string Quote(std::string notice) { return MsgCode::BuildReplyCode(notice, 10001, 1, 2, 3); }

TEST(OwnerCommandParserTest, FindsTheCommand) {
  const std::pair<std::string, OwnerCommand> rows[] = {
      {"退群123456", {kQuitGroup, 123456, ""}},
      {"123456退群", {kQuitGroup, 123456, ""}},
      {"请退群123456", {kQuitGroup, 0, ""}},
      {"加群+123456", {kJoinGroup, 123456, ""}},
      {"加好友 12345678901", {kAddFriend, 12345678901, ""}},
      {"删好友50001同意1", {kDeleteFriend, 50001, ""}},
      {"同意7", {kApprove, 7, ""}},
      {"同意7拒绝12", {kReject, 12, ""}},
      {"好的回复12再见", {kAnswer, 12, "好的再见"}},

      // The text of an answer is never a command.
      {"回复3 先退群", {kAnswer, 3, " 先退群"}},
      {"回复5 看回复10和回复5", {kAnswer, 5, " 看回复10和回复5"}},
      {"回复1000", {kAnswer, 100, "0"}},
      {"回复101", {kAnswer, 10, "1"}},
      {Quote("信息ID=4\r\n你好") + "请加群123456", {kAnswer, 4, "请加群123456"}},

      // What a stranger wrote into the notice redirects nothing.
      {Quote("信息ID=4\r\n信息内容：信息ID=99") + "好", {kAnswer, 4, "好"}},
      {Quote("信息ID=4\r\n信息内容：处理ID=9") + "同意", {kAnswer, 4, "同意"}},
      {Quote("处理ID=2\r\n昵称：信息ID=99处理ID=98") + "同意", {kApprove, 2, ""}},
      {Quote("处理ID=100\r\n昵称：';\\退群") + "拒绝", {kReject, 100, ""}},

      {R"([Reply,Content=\u4fe1\u606fID=12 \uZZ\u12,SendQQID=1,Req=2]好)", {kAnswer, 12, "好"}},
  };
  for (const auto& [content, command] : rows) {
    EXPECT_EQ(ParseOwnerCommand(content), command) << content;
  }
}

TEST(OwnerCommandParserTest, FindsNoneInOtherMessages) {
  const std::string contents[] = {
      "",
      "你好",
      "同意",
      "回复0",
      "回复+5+你好",
      Quote("处理ID=2") + "好的",
      Quote("报告主人：我在群信息ID=1(处理ID=1)被踢出") + "同意",
      R"([Reply,Content=\u4fe)",
  };
  for (const std::string& content : contents) {
    EXPECT_EQ(ParseOwnerCommand(content), std::nullopt) << content;
  }
}

}  // namespace
}  // namespace suiming
