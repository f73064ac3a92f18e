#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/win32/loopback_listener.h"

namespace suiming {

struct ReceivedRequest {
  std::string target;  // The path and the query.
  std::string head;    // The request line and the header lines, each ended by CR LF.
  std::string body;
};

// A whole answer as it goes over the wire. `headerLines` are each ended by CR LF.
inline std::string WireAnswer(const std::string& body, const std::string& status = "200 OK",
                              const std::string& headerLines = "") {
  return "HTTP/1.1 " + status +
         "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
         headerLines + "\r\n" + body;
}

// A web server on 127.0.0.1 for the real transport. It records every request and answers by the
// longest prefix of the target that the test has set, or else with status 404.
class LoopbackServer {
 public:
  const std::string& Authority() const { return listener_.Authority(); }
  std::string Url(const std::string& target = "") const { return "http://" + Authority() + target; }

  // Sends exactly these bytes and hangs up.
  void Answer(const std::string& prefix, std::string bytes) { Set(prefix, {std::move(bytes)}); }

  // With status 200.
  void Serve(const std::string& prefix, const std::string& body) {
    Answer(prefix, WireAnswer(body));
  }

  // Sends these bytes and then keeps silent for as long as the server lives.
  void Stall(const std::string& prefix, std::string bytes = "") {
    Set(prefix, {.bytes = std::move(bytes), .stalls = true});
  }

  std::vector<ReceivedRequest> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  // Returns once so many requests have arrived.
  void AwaitRequests(size_t count) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return requests_.size() >= count; });
  }

 private:
  struct Reply {
    std::string bytes;
    bool stalls = false;
  };

  static bool Read(const LoopbackSocket& connection, ReceivedRequest& request) {
    std::string bytes;
    while (bytes.find("\r\n\r\n") == std::string::npos) {
      if (!connection.Receive(bytes)) return false;
    }
    request.head = bytes.substr(0, bytes.find("\r\n\r\n") + 2);
    request.body = bytes.substr(request.head.size() + 2);
    const size_t target = bytes.find(' ') + 1;
    request.target = bytes.substr(target, bytes.find(' ', target) - target);

    constexpr std::string_view kLength = "\r\nContent-Length:";
    const size_t found = request.head.find(kLength);
    const size_t length =
        found == std::string::npos ? 0 : std::stoul(request.head.substr(found + kLength.size()));
    while (request.body.size() < length) {
      if (!connection.Receive(request.body)) return false;
    }
    return true;
  }

  void Set(const std::string& prefix, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[prefix] = std::move(reply);
  }

  Reply Record(const ReceivedRequest& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    arrived_.notify_all();
    Reply longest{WireAnswer("", "404 Not Found")};
    for (const auto& [prefix, reply] : replies_) {  // A prefix sorts before its extensions.
      if (request.target.starts_with(prefix)) longest = reply;
    }
    return longest;
  }

  void Converse(std::unique_ptr<LoopbackSocket> connection) {
    ReceivedRequest request;
    if (!Read(*connection, request)) return;
    const Reply reply = Record(request);
    connection->Send(reply.bytes);
    if (reply.stalls) stalled_.push_back(std::move(connection));
  }

  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::map<std::string, Reply> replies_;
  std::vector<ReceivedRequest> requests_;
  std::vector<std::unique_ptr<LoopbackSocket>> stalled_;
  LoopbackListener listener_{[this](auto connection) { Converse(std::move(connection)); }};
};

}  // namespace suiming
