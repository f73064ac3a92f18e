#include <gtest/gtest.h>

#include "support/fake_http.h"
#include "toolkit/http/clients.h"
#include "toolkit/http/simple_get.h"

namespace suiming {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

constexpr const char* kUrl = "http://a.test/p";

class HttpClients : public testing::Test {
 protected:
  HttpRequest Sent() const { return http.Requests().back(); }

  std::string SentHeaders() const {
    std::string lines;
    for (const auto& [name, value] : Sent().headers) lines += name + ": " + value + "\n";
    return lines;
  }

  ComResult Com(const HttpCall& call, const ComOptions& options = {}) {
    return HttpRequestCom(http, call, stop.get_token(), options);
  }
  HttpResult WinInet(const HttpCall& call) {
    return HttpRequestWinInet(http, call, stop.get_token());
  }
  WinHttpResult WinHttp(const HttpCall& call, const WinHttpOptions& options = {}) {
    return HttpRequestWinHttp(http, call, stop.get_token(), options);
  }

  using Client = std::function<HttpResult(const HttpCall&)>;

  FakeHttp http;
  std::stop_source stop;
  const std::vector<Client> clients = {[this](auto& call) { return Com(call); },
                                       [this](auto& call) { return WinInet(call); },
                                       [this](auto& call) { return WinHttp(call); }};
};

TEST_F(HttpClients, EachHasItsOwnDefaults) {
  const HttpCall post{.url = kUrl, .method = HttpMethod::kPost};
  Com(post);
  EXPECT_EQ(SentHeaders(),
            "Accept: */*\nReferer: http://a.test/p\nAccept-Language: zh-cn\n"
            "User-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)\n"
            "Content-Type: application/x-www-form-urlencoded\n");
  EXPECT_EQ(Sent().timeout, 15s);

  WinInet(post);
  EXPECT_EQ(SentHeaders(),
            "Accept: */*\nReferer: http://a.test/p\nAccept-Language: zh-cn\n"
            "Content-Type: application/x-www-form-urlencoded\n"
            "User-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)\n");
  EXPECT_EQ(Sent().timeout, std::nullopt);

  WinHttp(post);
  EXPECT_EQ(SentHeaders(),
            "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\n"
            "Accept: text/html, application/xhtml+xml, */*\nAccept-Encoding: identity\n"
            "Accept-Language: zh-cn\nContent-Type: application/x-www-form-urlencoded\n"
            "Cache-Control: no-cache\n");
  EXPECT_EQ(Sent().timeout, 30s);
  EXPECT_FALSE(Sent().automaticCookies);

  HttpGet(http, kUrl, {});
  EXPECT_EQ(SentHeaders(),
            "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\nAccept: */*\n");
  EXPECT_EQ(Sent().version, "HTTP/1.0");
}

TEST_F(HttpClients, TheCallersHeadersWinButNotItsLength) {
  for (const Client& client : clients) {
    client({.url = kUrl, .headers = "user-agent: mine\r\ncontent-length: 48371\r\njunk"});
    EXPECT_TRUE(SentHeaders().starts_with("User-Agent: mine\nAccept: ")) << SentHeaders();
    EXPECT_EQ(SentHeaders().find("Mozilla"), std::string::npos);
    EXPECT_EQ(SentHeaders().find("Content-"), std::string::npos);

    client({.url = kUrl,
            .headers = "user-agent: mine",
            .completeHeaders = false,
            .normaliseHeaders = false});
    EXPECT_EQ(SentHeaders(), "user-agent: mine\n");
  }
}

TEST_F(HttpClients, ALineBreakInAUrlOrCookieAddsNoHeader) {
  for (const Client& client : clients) {
    client({.url = "http://a.test/\r\nEvil: 1", .cookies = "a=1\nEvil: 2"});
    EXPECT_EQ(SentHeaders().find("Evil"), std::string::npos) << SentHeaders();
  }
}

TEST_F(HttpClients, KeepAliveIsLeftToTheTransport) {
  Com({.url = kUrl, .headers = "Connection: keep-alive"});
  EXPECT_EQ(HeaderOf(Sent(), "Connection"), "");
  Com({.url = kUrl, .headers = "Connection: close"});
  EXPECT_EQ(HeaderOf(Sent(), "Connection"), "close");
  WinHttp({.url = kUrl, .headers = "connection: keep-alive"});
  EXPECT_EQ(HeaderOf(Sent(), "Connection"), "");
}

TEST_F(HttpClients, AnUnknownMethodIsGet) {
  Com({.url = kUrl, .method = HttpMethod::kPatch});
  EXPECT_EQ(Sent().method, "GET");
  WinHttp({.url = kUrl, .method = HttpMethod::kPatch});
  EXPECT_EQ(Sent().method, "PATCH");
  WinInet({.url = kUrl, .method = static_cast<HttpMethod>(-1), .body = "x"});
  EXPECT_EQ(Sent().method, "GET");
  EXPECT_EQ(Sent().body, "");
}

TEST_F(HttpClients, CookiesAreSentReadInAnyCaseAndMerged) {
  http.Answer(kUrl, HttpAnswer("", "200 OK", "Set-Cookie: a=1; path=/\r\nset-cookie: b=2\r\n"));
  for (const Client& client : clients) {
    EXPECT_EQ(client({.url = kUrl}).cookies, "a=1; b=2");
    EXPECT_EQ(client({.url = kUrl, .cookies = "c=3", .mergeCookies = false}).cookies, "a=1; b=2");
    EXPECT_EQ(client({.url = kUrl, .cookies = "Cookie: a=0; c=3"}).cookies, "a=1; b=2; c=3");
    EXPECT_EQ(HeaderOf(Sent(), "Cookie"), "a=0; c=3");
  }
}

TEST_F(HttpClients, TimeLimitsAndCredentialsReachTheTransport) {
  const HttpCall proxied{.url = kUrl, .proxy = "p.test:80"};
  const HttpCredentials credentials{"u", "pw"};
  Com(proxied, {.timeoutSeconds = 5, .proxyCredentials = credentials});
  EXPECT_EQ(Sent().timeout, 5s);
  EXPECT_EQ(Sent().proxyCredentials, credentials);
  EXPECT_EQ(HeaderOf(Sent(), "Proxy-Authorization"), "Basic dTpwdw==");

  Com(proxied,
      {.timeoutSeconds = -1, .proxyCredentials = credentials, .credentialsForProxy = false});
  EXPECT_EQ(Sent().timeout, std::nullopt);
  EXPECT_EQ(Sent().serverCredentials, credentials);
  EXPECT_EQ(HeaderOf(Sent(), "Proxy-Authorization"), "");

  Com({.url = kUrl}, {.proxyCredentials = credentials});
  EXPECT_EQ(HeaderOf(Sent(), "Proxy-Authorization"), "");

  WinHttp(proxied, {.serverCredentials = credentials, .proxyCredentials = {"u", ""}});
  EXPECT_EQ(Sent().serverCredentials, credentials);
  EXPECT_EQ(Sent().proxyCredentials, std::nullopt);
}

TEST_F(HttpClients, EachTellsTheStatusInItsOwnForm) {
  http.Answer(kUrl, HttpAnswer("gone", "404 Not Found", "A: b\r\n"));
  const ComResult com = Com({kUrl});
  EXPECT_EQ(com.status, 404);
  EXPECT_EQ(com.headers, "A: b\r\n\r\n");
  EXPECT_EQ(com.body, "gone");
  EXPECT_EQ(WinInet({kUrl}).headers, "HTTP/1.1 404 Not Found\r\nA: b\r\n\r\n");
  EXPECT_EQ(WinHttp({kUrl}).status, "404 Not Found");
  EXPECT_EQ(HttpGet(http, kUrl, {}), "");
}

TEST_F(HttpClients, AFailedReadIsNoSuccess) {
  http.Answer(kUrl, {.failedStep = HttpStep::kRead, .head = "HTTP/1.1 200 OK\r\nA: b\r\n\r\n"});
  const ComResult com = Com({.url = kUrl, .cookies = "a=1;"});
  EXPECT_EQ(com.status, 0);
  EXPECT_EQ(com.headers, "");
  EXPECT_EQ(com.cookies, "a=1");
  EXPECT_EQ(WinHttp({kUrl}).status, "713 读取数据失败!");
}

TEST_F(HttpClients, AnEmptyAddressMakesNoRequest) {
  for (const Client& client : clients) client({});
  EXPECT_EQ(HttpGet(http, "", {}), "");
  EXPECT_EQ(WinHttp({}).status, "701 解析URL地址失败!");
  EXPECT_TRUE(http.Requests().empty());
}

TEST_F(HttpClients, AllHonourAStopRequest) {
  http.Serve(kUrl, "body");
  stop.request_stop();
  for (const Client& client : clients) EXPECT_EQ(client({kUrl}).body, "");
  EXPECT_EQ(HttpGet(http, kUrl, stop.get_token()), "");
}

TEST_F(HttpClients, WinInetSuppliesTheScheme) {
  WinInet({"A.test:81?u=https://b.test"});
  EXPECT_EQ(Sent().url, "http://a.test:81/?u=https://b.test");
}

TEST_F(HttpClients, WinHttpDecodesTheDeclaredCharset) {
  const std::string far(1024, ' ');
  const std::pair<std::string, std::string> cases[] = {
      {"\xEF\xBB\xBF<META charset=\"UTF-8\">\xE4\xB8\xAD", "<META charset=\"UTF-8\">中"},
      {"<meta content='text/html; charset=big5'>\xA4\xA4",
       "<meta content='text/html; charset=big5'>中"},
      {"<meta charset=gbk>中\xFF\0rest"s, "<meta charset=gbk>中\xFF"},
      {"<meta charset=unheard>中", "<meta charset=unheard>中"},
      {far + "<meta charset=utf-8>\xE4\xB8\xAD", far + "<meta charset=utf-8>\xE4\xB8\xAD"},
  };
  for (const auto& [body, text] : cases) {
    http.Serve(kUrl, body);
    const WinHttpResult result = WinHttp({kUrl});
    EXPECT_EQ(result.text, text);
    EXPECT_EQ(result.body, body);
  }
}

}  // namespace
}  // namespace suiming
