/*
 * Feeds damaged examples to the parsers and checks, besides the absence of crashes, what must hold
 * for any text: that writing and rereading agree, and that a value stays in its place. Each
 * Language pairs whole examples with fragments of the same syntax, and its Draw gives the Input
 * that a parser reads. The Try functions draw from one shared Mutator, so an input depends on all
 * the draws before it under the same seed. Calls whose results are dropped are there for the
 * sanitizers.
 */
#include <gmock/gmock.h>

#include <array>

#include "host/reply_content.h"
#include "json/document.h"
#include "settings/ini_file.h"
#include "toolkit/http/cookies.h"
#include "toolkit/http/headers.h"
#include "toolkit/http/url.h"
#include "toolkit/script_json_document.h"
#include "toolkit/text.h"
#include "trust/fuzzing.h"

namespace suiming::trust {
namespace {

using Texts = std::vector<std::string_view>;

// A text with nothing after it, not even a zero, so that the sanitizer sees a read past its end.
class Input {
 public:
  explicit Input(std::string_view text) : bytes_(text.begin(), text.end()) {}
  operator std::string_view() const { return {bytes_.data(), bytes_.size()}; }

 private:
  std::vector<char> bytes_;
};

// Neither list may be empty, since Pick takes a remainder by the size. Both hold views, so their
// texts must outlive the object, as string literals do.
struct Language {
  Texts examples;
  Texts words;

  Input Draw(Mutator& mutator) const {
    const std::string_view example = mutator.Pick(examples);
    // One in five goes in undamaged, to get past the first syntax check.
    return Input(mutator.OneIn(5) ? std::string(example) : mutator.Mutate(example, words));
  }
};

// 9007199254740993 is 2^53 + 1, which a double cannot hold, and 1e400 is beyond its range.
const Language kJson = {
    {R"({"QQlist":{"10001":{"昵称":"穗鸣","等级":12}},"a":[1,-2.5e3,true,null,{"b":"東\n"}]})",
     R"([[],{},"\ud83d\ude00\u0000\"",9007199254740993,1e400,[[[0]]]])", "{a:b, 'c':1,}", "\"x\""},
    {"{", "}", ",", ":", "[[[[", "{\"a\":", "\\u", "\\ud800", "null", "true", "1e", ".", "/*", "'",
     "\"__proto__\":", "\"toJSON\":1,"}};

// The longer paths fit the examples above: a[4].b is the string in the first, and [5][0][0] gives
// [0] in the second.
const Language kJsonPath = {
    {"", "a", "a[4].b", "QQlist[10001].昵称", "[2]", "[5][0][0]"},
    {".", "[0]", "['", "']", "da", "__proto__", "constructor", ";da=0;", "(", ")", "length"}};

const Language kIni = {{"; note\r\n[配置]\r\na=1\r\n b = \"2\" \r\n\r\n[Other]\r\na=3\r\nA=4\r\n",
                        "x=0\n[配置\na='", "[配置]\r[配置]\ra=1"},
                       {"[配置]", "[other]\r\n", "a=", "\r\nb=5\r\n", "'"}};

// The words try to smuggle in a section x or a key x, which TryIni would see among the other
// entries.
const Language kIniName = {{"配置", "other", "a", "B", "new"}, {"\r\n[x]\r\n", "\nx=1"}};

const Language kUrl = {
    {"http://Example.test:8080/a/b?c=d#e", "HTTPS://user:pw@host.test", "host.test?x=http://y/"},
    {"://", ":", "/", "?", "#", "@", "%", "[::1]", "http://", ":65536"}};

const Language kHead = {{"HTTP/1.1 302 Found\r\nset-cookie: a=1; Path=/\r\nSet-Cookie: "
                         "b=deleted\r\nLocation: /x\r\n\r\n",
                         "content-type: text/plain\r\nno colon\r\nx-y:"},
                        {":", "-", "Set-Cookie:", "\r\nSet-Cookie: c", "; "}};

const Language kCookies = {{"a=1; b=2", "b=deleted; c==; d"}, {"; ", "a=", "=deleted"}};

const Language kQuotation = {
    {"[Reply,Content=\\u4F60\\u597D,SendQQID=10001,Req=1,Random=2,SendTime=3] 同意"},
    {"[Reply,Content=", ",SendQQID=", "\\u", "\\uD800", "\\u0000", ","}};

void TryJson(Mutator& mutator) {
  const Input text = kJson.Draw(mutator);
  const Input path = kJsonPath.Draw(mutator);
  JsonDocument document;
  const bool parsed = document.Parse(text, /*decodeUnicode=*/mutator.OneIn(2));
  document.GetString(path);
  document.GetInt64(path);
  document.GetDouble(path);
  document.SortMembers(path);
  document.Serialize(path, /*indent=*/false, /*escape=*/mutator.OneIn(2));
  if (parsed) document.MergeJson("", kJson.Draw(mutator), true, /*addMissing=*/true);

  // However odd a string is, it cannot break out of its quotes.
  JsonDocument holder = JsonDocument::NewObject();
  holder.SetString("a", text);
  JsonDocument again;
  // An extra member would raise the count above 1. The strings are compared with what `holder`
  // itself reads back, so only the way through Serialize and Parse is judged.
  EXPECT_TRUE(again.Parse(holder.Serialize(), /*decodeUnicode=*/true)) << holder.Serialize();
  EXPECT_EQ(again.CountAt(""), 1);
  EXPECT_EQ(again.GetStringW(u"a"), holder.GetStringW(u"a"));
}

// Neither the text nor the path is ever run, so reading changes nothing.
void TryScriptJson(Mutator& mutator) {
  ScriptJsonDocument document;
  // The drawn text is gone after this statement, so a view kept into it would dangle in the calls
  // below.
  document.Load(kJson.Draw(mutator));
  const std::string before = document.ToJson();
  const Input path = kJsonPath.Draw(mutator);
  std::vector<std::string> names;
  document.MemberNames(names, path);
  document.TypeOf(path);
  document.GetText(path);
  document.GetNumber(path);
  document.GetElementText(document.ArrayLength(path) - 1, path);
  EXPECT_EQ(document.ToJson(), before) << std::string_view(path);
}

void TryIni(Mutator& mutator) {
  const Input text = kIni.Draw(mutator);
  const Input section = kIniName.Draw(mutator);
  const Input key = kIniName.Draw(mutator);
  const Input value = kIni.Draw(mutator);
  const IniFile before(text);
  EXPECT_EQ(before.Bytes(), std::string_view(text));
  before.ReadIniSection(section);

  IniFile changed = before;
  const bool accepted = changed.Set(section, key, value);
  // Read again from the bytes, so that the checks see what a file would hold and not what
  // `changed` remembers.
  const IniFile after(changed.Bytes());
  SCOPED_TRACE(Concat(before.Bytes(), "\nbecame\n", after.Bytes()));
  EXPECT_EQ(after.Get(section, key),
            accepted ? AsReadBack(FirstLine(value)) : before.Get(section, key));
  for (const std::string_view other : {"配置", "other", "x"}) {
    const auto others = [&](const IniFile& ini) {
      std::vector<IniEntry> entries = ini.Entries(other);
      // In the section written to, just the key written may differ. For section other and key B,
      // the entries b and B of [Other] are left out on both sides, while those of x are compared
      // whole.
      if (!EqualsIgnoringCase(other, Trim(section))) return entries;
      std::erase_if(entries, [&](IniEntry it) { return EqualsIgnoringCase(it.key, Trim(key)); });
      return entries;
    };
    EXPECT_TRUE(others(after) == others(before)) << other;
  }
  changed.Remove(section, key);
  changed.Clear(section);
  EXPECT_THAT(IniFile(changed.Bytes()).Entries(section), testing::IsEmpty());
}

void TryUrl(Mutator& mutator) {
  const Input url = kUrl.Draw(mutator);
  SCOPED_TRACE(std::string_view(url));
  IsSecureUrl(url);
  UrlPort(url);
  EXPECT_FALSE(Contains(UrlHost(url, /*keepPort=*/mutator.OneIn(2)), "/"));
  EXPECT_TRUE(UrlPath(url).starts_with('/'));
  const std::string encoded = UrlEncode(url, {.keepPlain = true, .utf8 = mutator.OneIn(2)});
  EXPECT_TRUE(std::ranges::all_of(encoded, [](unsigned char byte) {
    return std::isalnum(byte) || byte == '-' || byte == '.' || byte == '%';
  })) << encoded;
}

void TryHeaders(Mutator& mutator) {
  const Input head = kHead.Draw(mutator);
  HeaderLineName(head);
  HeaderLineValue(head);
  HeaderValues(head, "location");
  const std::string normalised = NormaliseHeaderNames(head);
  // A second pass must find nothing left to change.
  EXPECT_EQ(NormaliseHeaderNames(normalised), normalised);
}

// Whatever a server sets, it cannot add a header to the next request.
void TryCookies(Mutator& mutator) {
  const std::string received = ReceivedCookies(kHead.Draw(mutator));
  EXPECT_EQ(received.find(kLineBreak), kNotFound) << received;
  MergeCookies(kCookies.Draw(mutator), kCookies.Draw(mutator));
  // What ReceivedCookies makes of a head goes on into MergeCookies, a chain that separately drawn
  // texts would not cover.
  MergeCookies(kCookies.Draw(mutator), received);
}

void TryQuotation(Mutator& mutator) {
  const Input content = kQuotation.Draw(mutator);
  SplitQuotation(content);
  EncodeReplyContent(content);
  const std::string bare = WithoutReplyCodes(content);
  // Taking out one code could join the text on either side into another, so a second pass must
  // find nothing.
  EXPECT_EQ(WithoutReplyCodes(bare), bare);
}

TEST(ParserFuzzTest, NoTextCrashesAParserOrBreaksOutOfItsPlace) {
  constexpr std::array kParsers = {TryJson,    TryScriptJson, TryIni,      TryUrl,
                                   TryHeaders, TryCookies,    TryQuotation};
  // By default this is 100 seeds of 50 inputs, or about 700 inputs for each of the seven parsers.
  Fuzz(5000, [&](Mutator& mutator) {
    for (int i = 0; i < kInputsPerSeed; ++i) mutator.Pick(kParsers)(mutator);
  });
}

}  // namespace
}  // namespace suiming::trust
