#include "platform/clock.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "platform/win32/handle.h"

namespace suiming {
namespace {

// A quit request is not dispatched but noted in `quitCode`, for the loop that it is meant for.
void DispatchPendingMessages(std::optional<int>& quitCode) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quitCode = static_cast<int>(message.wParam);
    } else {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

}  // namespace

LocalTime SystemClock::Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return MakeLocalTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
}

bool SystemClock::DelayWithEvents(std::chrono::milliseconds duration, const std::stop_token& stop) {
  const Handle stopped = Own(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  HANDLE event = stopped.get();
  const std::stop_callback wake(stop, [event] { SetEvent(event); });

  const auto now = [] { return static_cast<int64_t>(GetTickCount64()); };
  const int64_t end = now() + duration.count();
  std::optional<int> quitCode;
  for (int64_t left = duration.count(); left > 0 && !stop.stop_requested(); left = end - now()) {
    const auto timeout = static_cast<DWORD>(std::min<int64_t>(left, MAXLONG));
    MsgWaitForMultipleObjects(event ? 1 : 0, &event, FALSE, timeout, QS_ALLINPUT);
    DispatchPendingMessages(quitCode);
  }
  if (quitCode) PostQuitMessage(*quitCode);
  return !stop.stop_requested();
}

}  // namespace suiming
