#include "toolkit/text.h"

#include <gmock/gmock.h>

#include "toolkit/date_time.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 東 ends in "|", 閉 in "]", 丄 in "A" and 乤 in "a".
TEST(Text, TheSecondByteOfACharacterIsNeverAMatch) {
  EXPECT_EQ(Find("東|", "|"), 2u);
  EXPECT_EQ(FindLast("|東", "|"), 0u);
  EXPECT_FALSE(EndsWith("关閉", "]"));
  EXPECT_THAT(Split("東|億", "|"), ElementsAre("東", "億"));
  EXPECT_EQ(TextBetween("[关閉]", "[", "]"), "关閉");
  EXPECT_EQ(ReplaceAll("丄A", "a", "-", Case::kIgnore), "丄-");
  EXPECT_FALSE(EqualsIgnoringCase("丄", "乤"));
  EXPECT_EQ(FoldCase("A丄"), "a丄");
}

TEST(Text, ACutCharacterPassesThrough) {
  EXPECT_EQ(ReplaceAll("a\xB0", "a", "b"), "b\xB0");
  EXPECT_EQ(FoldCase("A\xB0"), "a\xB0");
}

TEST(Text, SplitsAndFindsWholeEntries) {
  EXPECT_THAT(Split("", "|"), IsEmpty());
  EXPECT_THAT(Split("|a||b|", "|"), ElementsAre("", "a", "", "b"));
  EXPECT_TRUE(HasEntry("123456|12345", "|", "12345"));
  EXPECT_FALSE(HasEntry("123456|", "|", "12345"));
  EXPECT_FALSE(HasEntry("1||2", "|", ""));
}

TEST(Text, CutsAtMarkers) {
  EXPECT_EQ(TextBetween("a\"b\"", "#引号", "#引号"), "b");
  EXPECT_EQ(TextBetween("]a[b", "[", "]"), "");
  EXPECT_EQ(TextBetween("<A>1</a><a>2</a>", "<a>", "</A>", 2, Case::kIgnore), "2");
  EXPECT_EQ(TextLeftOf("a: b: c", ": "), "a");
  EXPECT_EQ(TextLeftOf("a", ": "), "");
  EXPECT_EQ(TextLeftOf("a.b.c", ".", 3), "a.b");
  EXPECT_EQ(TextLeftOf("a.b.c", ".", -1), "a.b");
  EXPECT_EQ(TextLeftOf("a.b.c", ".", -2), "a");
  EXPECT_EQ(TextLeftOf("a.b.c", ".", -9), "");
  EXPECT_EQ(TextRightOf("a.b.c", "."), "c");
  EXPECT_EQ(TextRightOf("a.b.c", ".", 3), "b.c");
  EXPECT_EQ(TextRightOf("a.b.c", ".", -1), "b.c");
  EXPECT_EQ(TextRightOf("abc", "."), "");
}

TEST(Text, CountsAndReplacesWithoutOverlap) {
  EXPECT_EQ(CountSubText("aAaa", "aa"), 2);
  EXPECT_EQ(CountSubText("aaaa", ""), 0);
  EXPECT_EQ(ReplaceTextPairs("[AT]x", {{"[at]", "[b]"}, {"", "?"}, {"[b]", "y"}}), "yx");
  EXPECT_EQ(ReplaceTextPairs("aaAaa", {{"a", "b"}}, {.count = 2, .start = 2, .mode = Case::kExact}),
            "abAba");
}

TEST(Text, ReadsNumbers) {
  const std::pair<std::string_view, int64_t> cases[] = {
      {"", 0},
      {"abc", 0},
      {"12分", 12},
      {"１2３", 123},
      {"-7", -7},
      {"+7", 7},
      {"  -7", -7},
      {"1.9", 1},
      {"1\xA3", 1},
      {"99999999999999999999", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(ToInt64(text), number) << text;
  EXPECT_EQ(ToInt32("4294967297"), INT32_MAX);
}

TEST(DateTimeText, LeavesOutTrailingZerosAndReadsBack) {
  const std::pair<LocalTime, std::string_view> cases[] = {
      {MakeLocalTime(2024, 3, 5), "2024年3月5日"},
      {MakeLocalTime(2024, 3, 5, 8), "2024年3月5日8时"},
      {MakeLocalTime(2024, 3, 5, 0, 9), "2024年3月5日0时9分"},
      {MakeLocalTime(2040, 12, 31, 23, 0, 7), "2040年12月31日23时0分7秒"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(DateTimeText(time), text);
    EXPECT_EQ(ParseDateTimeText(text), time);
  }
  for (const char* text : {"", "2024年3月", "2024年3月5日8", "年3月5日"}) {
    EXPECT_FALSE(ParseDateTimeText(text)) << text;
  }
  EXPECT_EQ(DayText(MakeLocalTime(2024, 3, 5, 8)), "2024-3-5");
}

}  // namespace
}  // namespace suiming
