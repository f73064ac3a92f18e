#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_transport.h"

namespace suiming {

// `headerLines` are each ended by CR LF.
inline HttpResponse HttpAnswer(std::string body, const std::string& status = "200 OK",
                               const std::string& headerLines = "") {
  return {.head = "HTTP/1.1 " + status + "\r\n" + headerLines + "\r\n", .body = std::move(body)};
}

// The value of the first header of exactly that name, or the empty text.
inline std::string HeaderOf(const HttpRequest& request, std::string_view name) {
  for (const HttpHeader& header : request.headers) {
    if (header.name == name) return header.value;
  }
  return {};
}

// Records every request and answers by the longest URL prefix that the test has set. Any other
// address cannot be reached.
class FakeHttp final : public HttpTransport {
 public:
  // Runs on the requesting thread, with no lock held.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  void Handle(const std::string& urlPrefix, Handler handler) {
    const std::lock_guard lock(mutex_);
    handlers_[urlPrefix] = std::move(handler);
  }

  void Answer(const std::string& urlPrefix, const HttpResponse& response) {
    Handle(urlPrefix, [response](const HttpRequest&) { return response; });
  }

  // With status 200.
  void Serve(const std::string& urlPrefix, std::string body) {
    Answer(urlPrefix, HttpAnswer(std::move(body)));
  }

  // Such a request ends only when it is asked to stop.
  void Stall(const std::string& urlPrefix) {
    Handle(urlPrefix, [this](const HttpRequest& request) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, request.stop, [] { return false; });
      return HttpResponse{.failedStep = HttpStep::kReceive};
    });
  }

  std::vector<HttpRequest> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (const HttpRequest& request : Requests()) urls.push_back(request.url);
    return urls;
  }

  // Returns once so many requests have begun.
  void AwaitRequests(size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return requests_.size() >= count; });
  }

  HttpResponse Exchange(const HttpRequest& request) override {
    const Handler handler = Record(request);
    if (!handler || request.stop.stop_requested()) return {.failedStep = HttpStep::kSend};
    return handler(request);
  }

 private:
  Handler Record(const HttpRequest& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    changed_.notify_all();
    Handler longest;
    for (const auto& [prefix, handler] : handlers_) {  // A prefix sorts before its extensions.
      if (request.url.starts_with(prefix)) longest = handler;
    }
    return longest;
  }

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::map<std::string, Handler> handlers_;
  std::vector<HttpRequest> requests_;
};

}  // namespace suiming
