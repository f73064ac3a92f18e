#include <gmock/gmock.h>

#include "platform/win32/win_http_transport.h"
#include "support/win32/loopback_server.h"
#include "toolkit/http/clients.h"
#include "toolkit/http/simple_get.h"
#include "untrusted_server.h"

namespace suiming {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* kHalfAnAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf";

class RealTransport : public testing::Test {
 protected:
  WinHttpResult Request(const HttpCall& call, const WinHttpOptions& options = {}) {
    return HttpRequestWinHttp(transport, call, stop.get_token(), options);
  }

  std::string LastHead() const { return server.Requests().back().head; }

  LoopbackServer server;
  WinHttpTransport transport;
  std::stop_source stop;
};

TEST_F(RealTransport, CarriesBinaryBodiesWholeInBothDirections) {
  std::string bytes(2'500'000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 257);
  server.Serve("/", bytes);
  const HttpCall upload{.url = server.Url("/up?kid=1#top"),
                        .method = HttpMethod::kPost,
                        .body = bytes,
                        .headers = "Host: named.test\r\nContent-Length: 48371"};

  EXPECT_TRUE(HttpRequestCom(transport, upload, {}).body == bytes);
  EXPECT_TRUE(server.Requests().at(0).body == bytes);
  EXPECT_THAT(LastHead(), StartsWith("POST /up?kid=1 HTTP/1.1\r\n"));
  EXPECT_THAT(LastHead(), HasSubstr("\r\nContent-Length: 2500000\r\n"));

  EXPECT_TRUE(HttpGet(transport, server.Url(), {}) == bytes);
  EXPECT_THAT(LastHead(), StartsWith("GET / HTTP/1.0\r\n"));
}

TEST_F(RealTransport, FollowsARedirectUnlessToldNotTo) {
  server.Answer("/old", WireAnswer("", "302 Found", "Location: /next\r\n"));
  server.Serve("/next", "here");
  EXPECT_EQ(Request({server.Url("/old")}).body, "here");

  const WinHttpResult result = Request({.url = server.Url("/old"), .noRedirect = true});
  EXPECT_EQ(result.status, "302 Found");
  EXPECT_EQ(result.location, "/next");
}

TEST_F(RealTransport, ReadsCookiesFromALongHeadAndKeepsNone) {
  const std::string padding = "X-Padding: " + std::string(3000, 'x') + "\r\n";
  const std::string cookies = "Set-Cookie: a=1; path=/\r\nset-cookie: b=2\r\n";
  server.Answer("/", WireAnswer("", "200 OK", padding + padding + cookies));
  EXPECT_EQ(HttpRequestWinInet(transport, {.url = server.Url(), .cookies = "a=0; c=3"}, {}).cookies,
            "a=1; b=2; c=3");
  EXPECT_THAT(LastHead(), HasSubstr("\r\nCookie: a=0; c=3\r\n"));

  for (int i = 0; i < 2; ++i) HttpGet(transport, server.Url(), {});
  EXPECT_THAT(LastHead(), Not(HasSubstr("Cookie")));
}

TEST_F(RealTransport, DecodesADeclaredCharset) {
  server.Serve("/", "<meta charset=utf-8>\xE4\xB8\xAD");
  EXPECT_EQ(Request({server.Url()}).text, "<meta charset=utf-8>中");
}

TEST_F(RealTransport, GoesThroughAProxy) {
  Request({.url = "https://127.0.0.2:1/", .proxy = server.Authority()});
  ASSERT_EQ(server.Requests().size(), 1U);
  EXPECT_THAT(LastHead(), StartsWith("CONNECT 127.0.0.2:1 "));
}

TEST_F(RealTransport, TellsACutAnswerFromAWholeOne) {
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {kHalfAnAnswer, "713 读取数据失败!", ""},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nall\r\n0\r\n\r\n", "200 OK",
       "all"},
      {"HTTP/1.0 200 OK\r\n\r\nto the end", "200 OK", "to the end"},
      {"", "712 服务器未响应!", ""},
  };
  for (const auto& [answer, status, body] : cases) {
    server.Answer("/", answer);
    const WinHttpResult result = Request({server.Url()});
    EXPECT_EQ(result.status, status) << answer;
    EXPECT_EQ(result.body, body) << answer;
  }

  server.Answer("/", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
  EXPECT_EQ(Request({.url = server.Url(), .method = HttpMethod::kHead}).status, "200 OK");
}

TEST_F(RealTransport, GivesUpAtTheTimeLimit) {
  server.Stall("/silent");
  server.Stall("/half", kHalfAnAnswer);
  EXPECT_EQ(Request({server.Url("/silent")}, {.timeoutSeconds = 1}).status, "712 服务器未响应!");
  EXPECT_EQ(Request({server.Url("/half")}, {.timeoutSeconds = 2}).status, "713 读取数据失败!");
}

TEST_F(RealTransport, AStopRequestEndsAStalledRequest) {
  server.Stall("/");
  const std::jthread stopper([this] {
    server.AwaitRequests(1);
    stop.request_stop();
  });
  EXPECT_THAT(Request({server.Url()}, {.timeoutSeconds = 86'400}).status, StartsWith("71"));

  EXPECT_EQ(Request({server.Url()}).status, "711 发送请求失败!");
  EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(RealTransport, SendsNothingUnderAnUntrustedCertificate) {
  const UntrustedServer impostor;
  EXPECT_EQ(Request({impostor.Url()}).status, "711 发送请求失败!");
  EXPECT_TRUE(impostor.ShookHands());
}

TEST_F(RealTransport, RefusesWhatIsNoWebAddress) {
  for (const char* url : {"no scheme", "file:///c:/windows/win.ini"}) {
    EXPECT_EQ(Request({url}).status, "701 解析URL地址失败!") << url;
  }
}

}  // namespace
}  // namespace suiming
