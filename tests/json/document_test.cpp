#include "json/document.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "parsed.h"

namespace suiming {
namespace {

using testing::ElementsAre;

TEST(JsonDocument, SettersBuildTheirPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.b[2]", R"({"a":{"b":[null,null,7]}})"},
      {".a..b.", R"({"a":{"b":7}})"},
      {R"(a\.b\[\]\\\x)", R"({"a.b[]\\\\x":7})"},
      {"a[1]b", R"({"a":[null,{"b":7}]})"},
      {"a[x][]", R"({"a":[[7]]})"},
      {"x]a", R"({"a":7})"},
      {"[0]", "[7]"},
      {"", "7"},
  };
  for (const auto& [path, written] : cases) {
    JsonDocument document = JsonDocument::NewObject();
    EXPECT_TRUE(document.SetInt64(path, 7));
    EXPECT_EQ(document.Serialize(), written) << path;
    EXPECT_EQ(document.GetInt64(path), 7) << path;
  }
}

TEST(JsonDocument, GettersAnswerOnlyForTheirType) {
  JsonDocument document = JsonDocument::NewObject();
  document.SetString("text", "12");
  document.SetInt64("int", 12);
  document.SetDouble("real", 1.5);
  document.SetBool("flag", true);
  document.SetNull("none");
  EXPECT_EQ(document.Serialize(), R"({"text":"12","int":12,"real":1.5,"flag":true,"none":null})");
  EXPECT_EQ(document.GetInt64("text"), 0);
  EXPECT_EQ(document.GetInt64("flag"), 0);
  EXPECT_EQ(document.GetDouble("[1]"), 12.0);
  EXPECT_EQ(document.GetString("int"), "");
  EXPECT_EQ(document.LiteralText("text"), "");
  EXPECT_TRUE(document.GetBool("flag"));
  EXPECT_FALSE(document.GetBool("int"));
  EXPECT_TRUE(document.Exists("none"));
  for (const char* path : {"", ".", "Text", "text.a", "[5]", "[-1]", "[4294967296]"}) {
    EXPECT_FALSE(document.Exists(path)) << path;
  }
}

TEST(JsonDocument, ARootlessDocumentFindsAndChangesNothing) {
  JsonDocument rootless;
  EXPECT_FALSE(rootless.SetString("a", "x"));
  EXPECT_FALSE(rootless.RemoveMember("", "a"));
  EXPECT_FALSE(rootless.MergeJson("", "{a:1}", false, true));
  EXPECT_FALSE(Parsed("[]").AppendElement("", rootless));
  EXPECT_EQ(rootless.CloneAt("").RootNode(), nullptr);
  EXPECT_EQ(rootless.TypeAt(""), JsonType::kRaw);
  EXPECT_EQ(rootless.Serialize(), "");
}

TEST(JsonDocument, EditsArraysWithCopies) {
  JsonDocument document = Parsed("[1]");
  JsonDocument value = JsonDocument::NewString("v");
  EXPECT_TRUE(document.SetElement("", 2, value));
  EXPECT_TRUE(document.SetElement("", 0, JsonDocument::NewBool(false)));
  EXPECT_TRUE(document.InsertElement("", 3, JsonDocument::NewInt64(-5)));
  EXPECT_TRUE(document.InsertElement("", 0, JsonDocument::NewArray()));
  EXPECT_FALSE(document.InsertElement("", 6, value));
  EXPECT_TRUE(document.AppendElement("[0]", value));
  EXPECT_TRUE(document.RemoveElement("", 2));
  EXPECT_FALSE(document.RemoveElement("", 4));
  value.SetNull("");
  EXPECT_EQ(document.Serialize(), R"([["v"],false,"v",-5])");
}

TEST(JsonDocument, MembersAreFoundAfterRemovalAndReplacement) {
  JsonDocument document = Parsed(R"({"a":1,"b.c":2,"d":3})");
  EXPECT_TRUE(document.RemoveMember("", "a"));
  EXPECT_TRUE(document.SetMember("", "b.c", document));
  EXPECT_EQ(document.Serialize(), R"({"b.c":{"b.c":2,"d":3},"d":3})");
  EXPECT_EQ(document.GetInt64("d"), 3);
  EXPECT_EQ(document.GetMember("", "b.c").CountAt(""), 2);
}

TEST(JsonDocument, WhatFailsOrOnlyReadsDestroysNoValue) {
  const char* text = R"({"a":5,"o":{"k":1},"list":[1]})";
  JsonDocument document = Parsed(text);
  EXPECT_FALSE(document.RemoveMember("a.b", "k"));
  EXPECT_FALSE(document.RemoveMember("list.b", "k"));
  EXPECT_FALSE(document.RemoveElement("o[3]", 0));
  EXPECT_FALSE(document.RemoveElement("o", 0));
  EXPECT_EQ(document.CloneAt("a[0]").RootNode(), nullptr);
  EXPECT_EQ(document.CloneAt("o[0]").Serialize(), "1");
  EXPECT_FALSE(document.SetString("a.b[-1]", "x"));
  EXPECT_FALSE(document.SetElement("o", -1, document));
  EXPECT_FALSE(document.InsertElement("o", -1, document));
  EXPECT_EQ(document.Serialize(), text);
}

TEST(JsonDocument, RemovingAndCloningCreateAMissingPath) {
  JsonDocument document = JsonDocument::NewObject();
  EXPECT_FALSE(document.RemoveMember("x.y", "k"));
  EXPECT_EQ(document.CloneAt("z").Serialize(), "null");
  EXPECT_EQ(document.Serialize(), R"({"x":{"y":null},"z":null})");
}

TEST(JsonDocument, AHeldNodeOutlivesItsPlace) {
  void (*const ways[])(JsonDocument&) = {
      [](JsonDocument& document) { document.Clear(); },
      [](JsonDocument& document) { document.ClearValue("a"); },
      [](JsonDocument& document) { document.RemoveMember("a", "b"); },
      [](JsonDocument& document) { document.SetMember("a", "b", JsonDocument::NewNull()); },
      [](JsonDocument& document) { document.GetOrCreate("a.b").DetachRoot(); },
  };
  for (const auto takeOut : ways) {
    JsonDocument document = Parsed("{a:{b:{c:[1]}}}");
    JsonDocument held;
    held.AttachRoot(document.GetMember("a", "b").RootNode());
    held.AttachRoot(nullptr);
    EXPECT_EQ(held.ParentAt("").MemberKey(""), "a");
    takeOut(document);
    EXPECT_FALSE(document.Exists("a.b.c"));
    EXPECT_EQ(held.ParentAt("").RootNode(), nullptr);
    EXPECT_EQ(held.MemberKey(""), "");
    EXPECT_EQ(held.Serialize(), R"({"c":[1]})");
  }
}

TEST(JsonDocument, ChildrenAreSharedAndClonesAreNot) {
  JsonDocument document = Parsed("[1.50,[abc]]");
  const JsonDocument clone = document.CloneAt("");
  std::vector<JsonDocument> children(5);
  EXPECT_EQ(document.Children("[0]", children), 0);
  EXPECT_EQ(children.size(), 5u);
  ASSERT_EQ(document.Children("", children), 2);
  children[1].SetInt64("[0]", 2);
  EXPECT_EQ(document.Serialize(), "[1.50,[2]]");
  EXPECT_EQ(clone.Serialize(), "[1.5,[abc]]");
}

TEST(JsonDocument, SortsMembersAsADictionaryDoes) {
  JsonDocument document = Parsed("{B:[],c:{},b:3,a:4}");
  std::vector<std::string> keys;
  EXPECT_TRUE(document.SortMembers(""));
  EXPECT_EQ(document.Keys("", keys), 4);
  EXPECT_EQ(document.Keys("B", keys), 0);
  EXPECT_THAT(keys, ElementsAre("a", "b", "B", "c"));
  EXPECT_EQ(document.Keys("c", keys), 0);
  EXPECT_THAT(keys, ElementsAre());
  EXPECT_TRUE(document.SortMembers("", true));
  EXPECT_EQ(document.Serialize(), R"({"c":{},"B":[],"b":3,"a":4})");
  EXPECT_FALSE(document.SortMembers("B"));
}

TEST(JsonDocument, MergesText) {
  const char* before = R"({"a":{"x":1},"b":[1]})";
  const struct {
    const char* path;
    const char* text;
    bool addMissing;
    const char* after;  // Null where the merge fails.
  } cases[] = {
      {"", "{a:{x:3,z:4},b:[3],c:5}", true, R"({"a":{"x":3,"z":4},"b":[3],"c":5})"},
      {"", "{a:{x:3,z:4},c:5}", false, R"({"a":{"x":3},"b":[1]})"},
      {"", "{a:{z:4},b:2}", false, R"({"a":{"x":1},"b":2})"},
      {"", "{b:2,a:{}}", true, R"({"a":{"x":1},"b":2})"},
      {"a", "[2]", false, R"({"a":[2],"b":[1]})"},
      {"b", "{k:1}", false, R"({"a":{"x":1},"b":{"k":1}})"},
      {"", "{}", true},
      {"", "[2]", true},
      {"", "{b:2,", true},
      {"b[0]", "{k:1}", true},
      {"b", "5", true},
      {"b", "'x'", true},
      {"b", "", true},
  };
  for (const auto& [path, text, addMissing, after] : cases) {
    JsonDocument document = Parsed(before);
    EXPECT_EQ(document.MergeJson(path, text, false, addMissing), after != nullptr) << text;
    EXPECT_EQ(document.Serialize(), after ? after : before) << text;
  }
}

TEST(JsonDocument, MergesAndAppendsDocumentsEvenItself) {
  JsonDocument document = Parsed("{a:{y:2},b:[1]}");
  EXPECT_TRUE(document.MergeObject("", Parsed("{a:{x:1}}")));
  EXPECT_TRUE(document.AppendArray("b", document.GetMember("", "b")));
  EXPECT_FALSE(document.MergeObject("b", Parsed("[]")));
  EXPECT_FALSE(document.AppendArray("a", Parsed("{}")));
  EXPECT_TRUE(document.MergeObject("a", document));
  EXPECT_EQ(document.Serialize(), R"({"a":{"x":1,"a":{"x":1},"b":[1,1]},"b":[1,1]})");
}

// So deep that even the smallest frame for each level would overflow the stack.
TEST(JsonDocument, NoNestingIsTooDeep) {
  const auto nested = [](std::string_view open, std::string_view core, char close) {
    constexpr size_t kDepth = 200'000;
    std::string text;
    for (size_t level = 0; level < kDepth; ++level) text += open;
    return text.append(core).append(kDepth, close);
  };
  const std::string arrays = nested("[", "", ']');
  EXPECT_TRUE(Parsed(arrays).CloneAt("").Serialize() == arrays);
  EXPECT_FALSE(JsonDocument().Parse(nested("[", "", ' ')));

  JsonDocument objects = Parsed(nested("{a:", "1", '}'));
  const std::string merged = nested("{\"a\":", "2", '}');
  EXPECT_TRUE(objects.MergeJson("", merged, false, false));
  EXPECT_TRUE(objects.SortMembers(""));
  EXPECT_TRUE(objects.Serialize() == merged);
}

TEST(JsonDocument, ManyThreadsMayReadAtOnce) {
  const JsonDocument document = Parsed("{发送群消息:1234567,list:[{a:'x'}]}");
  std::vector<std::jthread> readers(4);
  for (std::jthread& reader : readers) {
    reader = std::jthread([&document] {
      for (int round = 0; round < 200; ++round) {
        EXPECT_EQ(document.GetInt64("发送群消息"), 1234567);
        EXPECT_EQ(document.GetElement("list", 0).ParentAt("").Serialize(), R"([{"a":"x"}])");
      }
    });
  }
}

}  // namespace
}  // namespace suiming
