#pragma once

#include "settings/setting.h"

namespace suiming {

// A message that a group can switch on and word for itself.
struct NoticeSetting {
  Setting enabled;
  Setting text;
  std::string_view defaultText;  // What the window offers for an empty text.
};

}  // namespace suiming
