#pragma once

#include <winsock2.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

namespace suiming {

// A socket whose waits end when its listener goes away.
class LoopbackSocket {
 public:
  LoopbackSocket(SOCKET socket, std::stop_token stop) : socket_(socket), stop_(std::move(stop)) {}
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;
  ~LoopbackSocket() { closesocket(socket_); }

  // Null when stopped.
  std::unique_ptr<LoopbackSocket> Accept() const {
    if (!AwaitInput()) return nullptr;
    return std::make_unique<LoopbackSocket>(accept(socket_, nullptr, nullptr), stop_);
  }

  // Appends what comes next; false when nothing more will.
  bool Receive(std::string& bytes) const {
    std::array<char, 65'536> buffer;
    const int size = AwaitInput() ? recv(socket_, buffer.data(), buffer.size(), 0) : 0;
    if (size > 0) bytes.append(buffer.data(), size);
    return size > 0;
  }

  void Send(std::string_view bytes) const {
    send(socket_, bytes.data(), static_cast<int>(bytes.size()), 0);
  }

 private:
  bool AwaitInput() const {
    while (!stop_.stop_requested()) {
      fd_set sockets{1, {socket_}};
      timeval slice{.tv_usec = 20'000};
      if (select(0, &sockets, nullptr, nullptr, &slice) != 0) return true;
    }
    return false;
  }

  SOCKET socket_;
  std::stop_token stop_;
};

// Listens on a free port of 127.0.0.1 and hands over one connection after another, on its own
// thread.
class LoopbackListener {
 public:
  explicit LoopbackListener(const std::function<void(std::unique_ptr<LoopbackSocket>)>& serve) {
    WSADATA version;
    WSAStartup(MAKEWORD(2, 2), &version);
    const SOCKET listening = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    int size = sizeof address;
    if (bind(listening, name, size) != 0 || listen(listening, SOMAXCONN) != 0 ||
        getsockname(listening, name, &size) != 0) {
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    authority_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::jthread([listening, serve](const std::stop_token& stop) {
      const LoopbackSocket door(listening, stop);
      while (auto connection = door.Accept()) serve(std::move(connection));
    });
  }

  // "127.0.0.1:port".
  const std::string& Authority() const { return authority_; }

 private:
  std::string authority_;
  std::jthread thread_;
};

}  // namespace suiming
