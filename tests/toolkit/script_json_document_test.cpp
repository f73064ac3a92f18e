#include "toolkit/script_json_document.h"

#include <gmock/gmock.h>

#include "toolkit/text.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 閉 ends in "]" and 乗 in a backslash.
TEST(ScriptJsonDocument, ReadsByPath) {
  ScriptJsonDocument document;
  ASSERT_TRUE(document.Load(R"({"QQlist":{"10002":{"昵称":"乗"},"10001":{"关閉":true}},
                                "status":1,"data":{"path":"a\/b"},"a b":[1.5,"x"],"none":null})"));
  const struct {
    std::string_view path, text;
    ScriptType type;
  } cases[] = {
      {"QQlist[10002].昵称", "乗", ScriptType::kString},
      {"QQlist[10001].关閉", "true", ScriptType::kBoolean},
      {"status", "1", ScriptType::kNumber},
      {"data.path", "a/b", ScriptType::kString},
      {"da.data", "[object Object]", ScriptType::kObject},
      {"['a b']", "1.5,x", ScriptType::kArray},
      {"none", "", ScriptType::kNull},
      {"info", "", ScriptType::kNull},
      {"info.data[0]", "", ScriptType::kOther},
      {"status+1", "", ScriptType::kOther},
      {"status.", "", ScriptType::kOther},
      {"QQlist[da.status=10002].昵称", "", ScriptType::kOther},
  };
  for (const auto& [path, text, type] : cases) {
    EXPECT_EQ(document.GetText(path), text) << path;
    EXPECT_EQ(document.TypeOf(path), type) << path;
  }

  std::vector<std::string> names;
  EXPECT_EQ(document.MemberNames(names, "QQlist"), 2);
  EXPECT_THAT(names, ElementsAre("10001", "10002"));
  EXPECT_EQ(document.MemberNames(names, "['a b']"), 0);
  EXPECT_THAT(names, IsEmpty());

  EXPECT_EQ(document.GetNumber("['a b'][0]"), 1.5);
  EXPECT_EQ(document.GetNumber("data"), 0);
  EXPECT_EQ(document.ArrayLength("['a b']"), 2);
  EXPECT_EQ(document.GetElementText(0, "['a b']"), "");
  EXPECT_EQ(document.GetElementText(0, "['a b']", true), "1.5");
  EXPECT_EQ(document.GetElementText(1, "['a b']"), "x");

  std::string path = "data.path";
  EXPECT_TRUE(document.ResolvePath(path));
  EXPECT_EQ(path, "da.data.path");
}

TEST(ScriptJsonDocument, LoadsNothingButJson) {
  ScriptJsonDocument document;
  for (const std::string_view text : {"", "null", "<html>", "{a:1}", "1+1", "{\"a\":1};da={}"}) {
    ASSERT_TRUE(document.Load("5"));
    EXPECT_FALSE(document.Load(text)) << text;
    EXPECT_EQ(document.ToJson(), "null") << text;
  }
}

TEST(ScriptJsonDocument, Edits) {
  ScriptJsonDocument document;
  EXPECT_TRUE(document.SetValue("text", "乗\\n'\"\n"));
  EXPECT_TRUE(document.SetNumber("qq", 4'000'000'000));
  EXPECT_TRUE(document.SetExpression("list", "da.qq + 1"));
  EXPECT_TRUE(document.Push("a", "list"));
  EXPECT_TRUE(document.Push("{b: 1 + 1}", "list", true));
  EXPECT_TRUE(document.SetElement(2, "list", "\\"));
  EXPECT_TRUE(document.RemoveElement(0, "list"));
  EXPECT_FALSE(document.SetValue("missing.member", "x"));
  EXPECT_FALSE(document.SetValue("qq.member", "x"));
  EXPECT_FALSE(document.Push("(", "qq", true));
  EXPECT_EQ(document.ToJson(), R"({"text":"乗\n'\"\n","qq":4000000000,"list":[{"b":2},"\\"]})");

  EXPECT_TRUE(document.Delete("text"));
  EXPECT_TRUE(document.SetValue("", R"({"qq":1,"list":[3],"new":{"c":"1+1"}})", true));
  EXPECT_TRUE(document.SetExpression("new.d", "da['new'].c"));
  EXPECT_EQ(document.ToJson(), R"({"qq":1,"list":[{"b":2},"\\",3],"new":{"c":"1+1","d":"1+1"}})");

  const ScriptJsonDocument element = document.GetElementObject(0, "list");
  const ScriptJsonDocument copy = document.Copy();
  EXPECT_TRUE(document.Clear());
  EXPECT_EQ(element.ToJson(), R"({"b":2})");
  EXPECT_EQ(copy.ToJson(), "{}");
}

TEST(ScriptJsonDocument, SurvivesHugeAndDeepInput) {
  const auto nested = [](size_t depth) {
    return std::string(depth, '[') + "1" + std::string(depth, ']');
  };
  ScriptJsonDocument document;
  EXPECT_FALSE(document.Load(nested(200'000)));
  EXPECT_FALSE(document.SetExpression("", nested(200'000)));

  ASSERT_TRUE(document.Load(nested(990)));
  EXPECT_EQ(document.ToJson(), nested(990));
  EXPECT_EQ(document.GetText(""), "");

  const std::string letters(200'000, 'a');
  ASSERT_TRUE(document.Load(Concat("{\"", letters, "\":\"", letters, "\"}")));
  EXPECT_EQ(document.GetText(letters), letters);
}

}  // namespace
}  // namespace suiming
