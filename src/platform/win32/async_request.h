#pragma once

#include <windows.h>
#include <winhttp.h>

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace suiming {

struct InternetCloser {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};

using InternetHandle = std::unique_ptr<void, InternetCloser>;

// A request of an asynchronous WinHTTP session, the only kind that can be given up half-way, behind
// calls that block. A stop request fails the running call at once. After a failed call the object
// is good only for being destroyed.
class AsyncRequest {
 public:
  AsyncRequest(InternetHandle handle, std::stop_token stop);
  AsyncRequest(const AsyncRequest&) = delete;
  AsyncRequest& operator=(const AsyncRequest&) = delete;
  ~AsyncRequest();

  // Null when the request could not be opened.
  HINTERNET Get() const { return handle_.get(); }

  bool Send(std::string_view body);
  bool ReceiveResponse();
  std::optional<std::string> ReadBody();

 private:
  struct Shared;

  static void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, void*, DWORD length);
  bool Await(BOOL started);

  InternetHandle handle_;
  std::stop_token stop_;
  std::unique_ptr<Shared> shared_;
};

}  // namespace suiming
