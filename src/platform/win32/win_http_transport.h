#pragma once

#include "platform/http_transport.h"

namespace suiming {

// When an exchange has returned, stopped or not, the DLL may be unloaded.
class WinHttpTransport final : public HttpTransport {
 public:
  HttpResponse Exchange(const HttpRequest& request) override;
};

}  // namespace suiming
