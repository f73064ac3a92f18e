#include "toolkit/regex.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "toolkit/regex_object.h"

namespace suiming {
namespace {

constexpr std::string_view kNumber = R"([0-9]\d{4,9})";
constexpr std::string_view kLink = R"([a-zA-z]+://[^\s]*)";

// 丄 ends in "A", 乤 in "a" and 閉 in "]".
TEST(Regex, MatchesByCharacters) {
  const struct {
    std::string_view pattern, subject, first;
  } cases[] = {
      {kNumber, "踢12345678901234", "1234567890"},
      {kNumber, "QQ1234", ""},
      {kNumber, "1２３４５６", ""},
      {kLink, "看丄HTTP://例子.cn/閉 吧", "HTTP://例子.cn/閉"},
      {kLink, "乤://x", ""},
      {kLink, "1_^://x", "_^://x"},
      {kLink, "a://\xFF\xFF\xB0", "a://\xFF\xFF\xB0"},
      {"[0-Z]+", "_9z_", "9z"},
      {R"([A]-z|[A-])", "a-z", "a-z"},
      {R"(\[.*?\])", "[关閉]", "[关閉]"},
      {"[閉丄]+", "乤丄閉]", "丄閉"},
      {"[一-龥]+", "，啊丂。", "啊丂"},
      {"[\\u4e00-\\u9fa5]+", "a中文。", "中文"},
      {R"(\w+)", "中Ａa_1", "a_1"},
      {"a.+", "a\nab\rc", "ab"},
  };
  for (const auto& [pattern, subject, first] : cases) {
    EXPECT_EQ(Regex(pattern).First(subject), first) << pattern << " in " << subject;
  }
}

TEST(Regex, SurvivesHugeAndHostileInput) {
  const std::string letters(200'000, 'a');
  EXPECT_EQ(Regex(kLink).First(letters + " b://c"), "b://c");
  EXPECT_EQ(Regex("(a|b)*c").Search(letters + letters), std::nullopt);
  EXPECT_EQ(Regex(std::string(100'000, '(')).Search("a"), std::nullopt);
}

TEST(Regex, ServesSeveralThreads) {
  const Regex number(kNumber);
  std::array<std::jthread, 4> threads;
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] { EXPECT_EQ(number.First("加我10001吧"), "10001"); });
  }
}

TEST(RegexObject, KeepsMatchesAndGroupsForReading) {
  RegexObject regex;
  EXPECT_EQ(regex.Replace("x"), "");
  ASSERT_TRUE(regex.Execute(R"((甲)?(\d+))", std::string("甲1和22。")));
  const RegexObject copy = regex;

  EXPECT_FALSE(regex.Execute("(", "("));
  EXPECT_EQ(regex.MatchCount(), 0);
  EXPECT_EQ(regex.SubMatchCount(), 0);
  EXPECT_EQ(regex.GetPattern(), "(");

  EXPECT_EQ(copy.MatchCount(), 2);
  EXPECT_EQ(copy.SubMatchCount(), 2);
  EXPECT_EQ(copy.MatchText(2), "22");
  EXPECT_EQ(copy.SubMatchText(1, 1), "甲");
  EXPECT_EQ(copy.MatchText(0) + copy.MatchText(3), "");
  EXPECT_EQ(copy.SubMatchText(2, 1) + copy.SubMatchText(1, 0) + copy.SubMatchText(1, 3), "");
  EXPECT_EQ(copy.Replace("<$2$1|$&$$$3>"), "<1甲|甲1$$3>和<22|22$$3>。");
}

TEST(RegexObject, FollowsItsOptions) {
  const auto count = [](std::string_view pattern, RegexObject::Options options) {
    RegexObject regex;
    EXPECT_TRUE(regex.Execute(pattern, "a\"\r\nA\na", options));
    return regex.MatchCount();
  };
  EXPECT_EQ(count("^a", {}), 3);
  EXPECT_EQ(count("^a", {.caseSensitive = true}), 2);
  EXPECT_EQ(count("^a", {.multiline = false}), 1);
  EXPECT_EQ(count("a", {.global = false}), 1);
  EXPECT_EQ(count("a#引号", {}), 0);
  EXPECT_EQ(count("a#引号", {.quoteMarker = true}), 1);
}

}  // namespace
}  // namespace suiming
