#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/win32/handle.h"
#include "platform/win32/wide.h"
#include "support/temp_folder.h"
#include "toolkit/text.h"

namespace suiming {

// Serves one client over TLS, under a certificate for 127.0.0.1 that is made on the spot and signed
// by nobody but itself. Wine has no TLS server, but it can start the machine's openssl.
class UntrustedServer {
 public:
  UntrustedServer() {
    folder_.Write("serve",
                  "exec >log 2>errors </dev/null\n"
                  "openssl req -x509 -newkey rsa:2048 -noenc -subj /CN=127.0.0.1"
                  " -keyout server.pem -out server.pem\n"
                  "timeout 120 openssl s_server -accept 127.0.0.1:0 -naccept 1 -tls1_2 -www\n"
                  "echo; echo END\n");
    std::wstring command = L"Z:\\bin\\sh serve";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        Wide(folder_.Root().Utf16()).c_str(), &startup, &process)) {
      throw std::runtime_error("cannot start a shell");
    }
    Own(process.hProcess);
    Own(process.hThread);
  }

  std::string Url() const { return "https://" + AwaitLine("ACCEPT "); }

  // Once the client has gone: whether it got as far as seeing the certificate and agreeing on keys.
  bool ShookHands() const {
    AwaitLine("END");
    return Contains(folder_.Read("log"), "1 server accepts that finished");
  }

 private:
  // The rest of the log's line with that beginning.
  std::string AwaitLine(std::string_view beginning) const {
    for (;; Sleep(20)) {
      const std::string log = folder_.Read("log");
      std::string rest = TextBetween(log, beginning, "\n");
      if (!rest.empty() || Contains(log, "END")) return rest;
    }
  }

  TempFolder folder_;
};

}  // namespace suiming
