#include "platform/win32/async_request.h"

#include <array>
#include <atomic>
#include <tuple>

#include "platform/win32/handle.h"

namespace suiming {
namespace {

// The most of a request's body that is written in one call.
constexpr size_t HttpChunkSize = 1'048'576;  // NOLINT(readability-identifier-naming)

constexpr DWORD kClosingGraceMilliseconds = 500;

Handle NewEvent() { return Own(CreateEventW(nullptr, FALSE, FALSE, nullptr)); }

// From now on, unloading leaves this code in memory.
void PinThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(&PinThisModule), &module);
}

}  // namespace

// All that WinHTTP's threads may touch until they have reported the handle closed.
struct AsyncRequest::Shared {
  Handle woken = NewEvent();
  Handle closed = NewEvent();
  std::atomic<bool> failed = false;
  std::atomic<DWORD> bytesRead = 0;
  std::string outgoing;
  std::array<char, 16'384> incoming{};
};

AsyncRequest::AsyncRequest(InternetHandle handle, std::stop_token stop)
    : handle_(std::move(handle)), stop_(std::move(stop)), shared_(std::make_unique<Shared>()) {
  constexpr DWORD kEvents = WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES;
  auto context = reinterpret_cast<DWORD_PTR>(shared_.get());
  const bool watched =
      handle_ && shared_->woken && shared_->closed &&
      WinHttpSetOption(Get(), WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context) &&
      WinHttpSetStatusCallback(Get(), OnStatus, kEvents, 0) != WINHTTP_INVALID_STATUS_CALLBACK;
  if (!watched) handle_.reset();
}

AsyncRequest::~AsyncRequest() {
  if (!handle_) return;
  handle_.reset();
  if (WaitForSingleObject(shared_->closed.get(), kClosingGraceMilliseconds) == WAIT_OBJECT_0)
    return;

  // Windows cancels a pending step when its handle is closed, but Wine lets it run to its time
  // limit. Rather than wait for that, leave the late callback its code and its memory for good.
  PinThisModule();
  std::ignore = shared_.release();
}

bool AsyncRequest::Send(std::string_view body) {
  if (stop_.stop_requested()) return false;
  shared_->outgoing = body;
  if (!Await(WinHttpSendRequest(Get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0,
                                body.size(), reinterpret_cast<DWORD_PTR>(shared_.get())))) {
    return false;
  }
  for (size_t sent = 0; sent < body.size(); sent += HttpChunkSize) {
    const std::string_view piece = std::string_view(shared_->outgoing).substr(sent, HttpChunkSize);
    if (!Await(WinHttpWriteData(Get(), piece.data(), piece.size(), nullptr))) return false;
  }
  return true;
}

bool AsyncRequest::ReceiveResponse() { return Await(WinHttpReceiveResponse(Get(), nullptr)); }

std::optional<std::string> AsyncRequest::ReadBody() {
  auto& buffer = shared_->incoming;
  std::string body;
  while (Await(WinHttpReadData(Get(), buffer.data(), buffer.size(), nullptr))) {
    if (shared_->bytesRead == 0) return body;
    body.append(buffer.data(), shared_->bytesRead);
  }
  return std::nullopt;
}

void CALLBACK AsyncRequest::OnStatus(HINTERNET, DWORD_PTR context, DWORD status, void*,
                                     DWORD length) {
  Shared& shared = *reinterpret_cast<Shared*>(context);
  if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
    SetEvent(shared.closed.get());
  } else if (status & WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS) {
    if (status == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR) shared.failed = true;
    if (status == WINHTTP_CALLBACK_STATUS_READ_COMPLETE) shared.bytesRead = length;
    SetEvent(shared.woken.get());
  }
}

bool AsyncRequest::Await(BOOL started) {
  if (!started) return false;
  HANDLE woken = shared_->woken.get();
  const std::stop_callback wake(stop_, [woken] { SetEvent(woken); });
  WaitForSingleObject(woken, INFINITE);
  return !shared_->failed && !stop_.stop_requested();
}

}  // namespace suiming
