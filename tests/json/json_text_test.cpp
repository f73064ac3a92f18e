#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include "json/parser.h"
#include "parsed.h"

namespace suiming {
namespace {

using namespace std::string_view_literals;

TEST(JsonParser, IsLenient) {
  const std::pair<const char*, const char*> cases[] = {
      {R"( { "a" : [1.50, true, null, "x", {}, [ ]], "c": {"d": -2.5e3} } )",
       R"({"a":[1.50,true,null,"x",{},[]],"c":{"d":-2.5e3}})"},
      {R"({ a : abc, 'b':'"', " c ":" {[:,]} "})", R"({"a":abc,"b":"\"","c":" {[:,]} "})"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {R"({"a":})", R"({"a":})"},
      {R"({"a":1,})", R"({"a":1,"":})"},
      {R"({"":{"":1}})", R"({"":{"":1}})"},
      {R"({"a"{"b"[1]}})", R"({"a":{"b":[1]}})"},
      {"{[1]}", R"({"":[1]})"},
      {R"([,1,,""])", R"([1,""])"},
      {R"({"a":1])", "[1]"},
      {R"({"a":1} xyz)", R"({"a":1})"},
      {R"({"a":1}])", R"({"a":1}])"},
      {" true ", "true"},
      {"1.50", "1.5"},
      {R"("x\ny" z)", R"("x\\ny")"},
      {R"(["a\\",'it\'s',"\"\/\q"])", R"(["a\\","it\\'s","\"\/\\q"])"},
      {"", "{}"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(Parsed(text).Serialize(), written) << text;
}

TEST(JsonParser, ARefusedTextLeavesTheRootEmpty) {
  using enum JsonParseResult;
  const std::pair<std::u16string_view, JsonParseResult> cases[] = {
      {u"{{}}", kMissingKey},      {u"a:1", kMissingKey},     {u"[1:2]", kMissingKey},
      {u"[1}", kMissingKey},       {u"[1,2:3]", kKeyInArray}, {u"[1, ]", kEmptyElement},
      {u"1,2", kUnbalanced},       {u"{a:1,b", kUnbalanced},  {u"[1,\"x]\\", kUnbalanced},
      {u"[1,2\0]"sv, kUnbalanced}, {u"", kNoInput},
  };
  for (const auto& [text, result] : cases) {
    JsonNode root;
    EXPECT_EQ(ParseJsonText(root, text, false), result) << std::string(text.begin(), text.end());
    EXPECT_TRUE(root.Children().empty());
  }
}

TEST(JsonParser, ParseIntoRefillsTheSharedRootAndParseLeavesIt) {
  JsonDocument document = Parsed("[1]");
  const JsonDocument sharer = document.Copy();
  EXPECT_TRUE(document.ParseInto("[2]"));
  EXPECT_TRUE(document.ParseInto(""));
  EXPECT_FALSE(document.ParseIntoW(u""));
  EXPECT_FALSE(document.Parse(R"({"a":1,"b")"));
  EXPECT_EQ(document.Serialize(), "{}");
  EXPECT_EQ(sharer.Serialize(), "[2]");
}

TEST(JsonParser, ReadsNumbers) {
  using enum JsonType;
  const std::tuple<std::string, JsonType, int64_t> cases[] = {
      {"-12", kInt64, -12},
      {"+", kInt64, 0},
      {"1 2", kInt64, 1},
      {"9007199254740993", kInt64, 9007199254740993},
      {"9223372036854775807", kInt64, INT64_MAX},
      {"-9223372036854775808", kInt64, INT64_MIN},
      {"99999999999999999999", kInt64, INT64_MIN},
      {"-7.9", kDouble, -7},
      {"2.3e2", kDouble, 230},
      {".5E+1", kDouble, 5},
      {"1-2", kDouble, 1},
      {"+-2", kDouble, 0},
      {"1e999", kDouble, INT64_MIN},
      {"1e-999", kDouble, 0},
      {"1.2.3", kRaw, 0},
      {"1e2e3", kRaw, 0},
      {"0x1F", kRaw, 0},
      {"e5", kRaw, 0},
      {"True", kRaw, 0},
  };
  for (const auto& [text, type, value] : cases) {
    const JsonDocument document = Parsed("[" + text + "]");
    EXPECT_EQ(document.TypeAt("[0]"), type) << text;
    EXPECT_EQ(document.GetInt64("[0]"), value) << text;
    EXPECT_EQ(document.LiteralText("[0]"), text);
  }
}

TEST(JsonParser, DecodesCodeUnitsOnlyOnRequest) {
  const std::string text = "{\"\\u4e2d\":\"\\ud83d\\uDE00\\u005cn\\u12\"}";
  EXPECT_EQ(Parsed(text).MemberKey("[0]"), "\\u4e2d");
  JsonDocument document;
  ASSERT_TRUE(document.Parse(text, true));
  EXPECT_EQ(document.GetStringW(u"中"), u"😀\\n\\u12");
}

// 昞 ends in a backslash and 閉 in "]".
TEST(JsonText, TheSecondByteOfACharacterIsNoSyntax) {
  JsonDocument document = Parsed("{\"关閉\":\"昞\"}");
  EXPECT_EQ(document.GetString("关閉"), "昞");
  document.SetStringW(u"昞.ก", u"ก");
  EXPECT_EQ(document.Serialize(), "{\"关閉\":\"昞\",\"昞\":{\"?\":\"?\"}}");
  EXPECT_EQ(document.SerializeW(u"昞"), u"{\"ก\":\"ก\"}");
}

TEST(JsonSerializer, IndentsObjectsButNotArrays) {
  EXPECT_EQ(Parsed(R"({"a":{},"d":[1,{"e":[]}]})").Serialize("", true),
            "{\r\n\t\"a\":{\r\n\t},\r\n\t\"d\":[1,{\r\n\t\t\t\"e\":[]\r\n\t\t}]\r\n}");
}

TEST(JsonSerializer, EscapesNamesAndStringsUnlessToldNotTo) {
  JsonDocument document = JsonDocument::NewObject();
  document.SetString("a/b", "\b\t\n\r\f\x1F\"");
  EXPECT_EQ(document.Serialize(), "{\"a\\/b\":\"\\b\\t\\n\\r\\f\\u001F\\\"\"}");
  EXPECT_EQ(document.Serialize("", false, false), "{\"a/b\":\"\b\t\n\r\f\x1F\"\"}");
}

TEST(JsonSerializer, SpellsDoubles) {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},       {1.0 / 3, "0.3333333333333"}, {1e12, "1000000000000"},
      {1e20, "1e+020"},   {-2.5e-7, "-2.5e-007"},       {1e100, "1e+100"},
      {HUGE_VAL, "null"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(JsonDocument::NewDouble(value).Serialize(), text);
}

TEST(JsonSerializer, EmptiedValuesAreStillJson) {
  JsonDocument document = Parsed(R"([7,1.5,true,null,"x",[1],{"a":1}])");
  for (int32_t at = 0; at < document.CountAt(""); ++at) document.GetElement("", at).ClearValue("");
  EXPECT_EQ(document.Serialize(), R"([0,0,false,null,"",[],{}])");
  EXPECT_EQ(document.LiteralText("[0]"), "");
}

TEST(JsonSerializer, AWordOfControlCharactersIsWrittenAsANumberThatReadsBack) {
  const JsonDocument document = Parsed("[\x1F][\x1F]");
  EXPECT_EQ(document.Serialize(), "[0,0]");
  EXPECT_EQ(Parsed(document.Serialize()).Serialize(), "[0,0]");
}

// A container, or a scalar below the top, of words as hosts and scripts spell them.
std::string RandomJson(std::mt19937& random, int depth = 0) {
  static constexpr std::string_view kWords[] = {"1",        "-2.5e3", "x",    "\x1F", "\x01 \x1F",
                                                "\"s\\n\"", "'q'",    "true", "",     " "};
  const unsigned kind = depth == 0 ? 1 + random() % 2 : depth > 3 ? 0 : random() % 3;
  if (kind == 0) return std::string(kWords[random() % std::size(kWords)]);
  std::string text = kind == 1 ? "[" : "{";
  for (unsigned i = 0, count = random() % 4; i < count; ++i) {
    if (i > 0) text += ',';
    if (kind == 2) text += "\"k" + std::to_string(i) + "\":";
    text += RandomJson(random, depth + 1);
  }
  return text + (kind == 1 ? "]" : "}");
}

TEST(JsonSerializer, WhatIsParsedIsWrittenSoThatItParsesTheSame) {
  std::mt19937 random(2024);
  for (int i = 0; i < 2'000; ++i) {
    // What follows the first container adds to it.
    const std::string text = RandomJson(random) + (random() % 2 ? RandomJson(random) : "");
    JsonDocument document;
    if (!document.Parse(text, true)) continue;
    const std::string written = document.Serialize();
    JsonDocument again;
    ASSERT_TRUE(again.Parse(written, true)) << text << " was written as " << written;
    ASSERT_EQ(again.Serialize(), written) << text;
  }
}

}  // namespace
}  // namespace suiming
