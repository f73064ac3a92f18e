#include <gtest/gtest.h>

#include "toolkit/base64.h"
#include "toolkit/charset.h"
#include "toolkit/http/cookies.h"
#include "toolkit/http/headers.h"
#include "toolkit/http/url.h"
#include "toolkit/text_items.h"

namespace suiming {
namespace {

using namespace std::string_view_literals;

TEST(Base64, GoesBothWays) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"\0"sv, "AA=="}, {"\xFB\xFF", "+/8="}, {"Basic ", "QmFzaWMg"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  for (const char* damaged : {"QmF", "Qm!z", "Q===", "AA==AA=="}) {
    EXPECT_EQ(Base64Decode(damaged), std::nullopt) << damaged;
  }
}

TEST(Charset, ConvertsWholeTextsUpToTheFirstZero) {
  EXPECT_EQ(TextToUtf8(""), "");
  EXPECT_EQ(TextToUtf8("中中\0文"sv), "\xE4\xB8\xAD\xE4\xB8\xAD");
  EXPECT_EQ(Utf8ToText("a\xE4\xB8\xAD\xE0\xB8\x81"), "a中?");
  EXPECT_EQ(TextToUtf16("\xE4\xB8\xAD"), u"中\0"sv);
}

TEST(Url, Encodes) {
  EXPECT_EQ(UrlEncode("a b"), "%61%20%62");
  EXPECT_EQ(UrlEncode("/aZ9-._~ 中", {.keepPlain = true}), "%2FaZ9-.%5F%7E%20%D6%D0");
  EXPECT_EQ(UrlEncode("中", {.utf8 = true}), "%E4%B8%AD");
}

TEST(Url, SplitsAtItsOwnSchemeAndAuthority) {
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {"HTTP://A.com:8080/Path?q=1#f", "a.com", 8080, "/Path?q=1#f"},
      {"https://a.com", "a.com", 443, "/"},
      {"a.com/?u=http://b.com:81/", "a.com", 80, "/?u=http://b.com:81/"},
      {"http://a.com?next=/x:1", "a.com", 80, "/?next=/x:1"},
      {"httpsite.com#a/b", "httpsite.com", 80, "/#a/b"},
      {"http://t/p", "t", 80, "/p"},
  };
  for (const auto& [url, host, port, path] : cases) {
    EXPECT_EQ(UrlHost(url), host);
    EXPECT_EQ(UrlPort(url), port) << url;
    EXPECT_EQ(UrlPath(url), path);
  }
}

TEST(Headers, NamesGetCapitalsAndNothingElseChanges) {
  EXPECT_EQ(
      NormaliseHeaderNames("x-requested-with: a-b\r\nno colon\r\n\r\nACCEPT:x\r\nodd-: 1\r\n"),
      "X-Requested-With: a-b\r\nACCEPT:x\r\nOdd-: 1");
}

TEST(Headers, ALineSplitsAtItsFirstColon) {
  EXPECT_EQ(HeaderLineName("　Referer : http://a"), "Referer");
  EXPECT_EQ(HeaderLineValue("Referer:　 http://a/啊　"), "http://a/啊");
  EXPECT_EQ(HeaderLineValue("A: \tb"), "\tb");
  EXPECT_EQ(HeaderLineName("no colon"), "");
  EXPECT_EQ(HeaderLineValue("no colon"), "");
}

TEST(Cookies, ReceivedOnesReplaceAndDeleteSentOnes) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"a=1; b=2", "b=3", "b=3; a=1"}, {"a=1; b=2", "b=deleted", "a=1"}, {"", "c=1; c=1", "c=1"},
      {" a=1; ", "", "a=1"},           {"a=1; a=1", "A=2;", "A=2; a=1"}, {"", "", ""},
  };
  for (const auto& [sent, received, merged] : cases)
    EXPECT_EQ(MergeCookies(sent, received), merged);
}

TEST(TextItems, DuplicateCharactersGoWhole) {
  EXPECT_EQ(RemoveDuplicateItems("東|東\r\n|\r\n\xD6", ",", false), "東,|,\r\n,\xD6");
}

}  // namespace
}  // namespace suiming
