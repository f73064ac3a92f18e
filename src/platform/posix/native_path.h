#pragma once

#include <algorithm>
#include <string>

#include "platform/code_page.h"
#include "platform/files.h"

namespace suiming {

// A path in the form that the system's calls take.
inline std::string Native(const Path& path) {
  std::string name = FromUtf16(path.Utf16(), CodePage::kUtf8);
  std::ranges::replace(name, '\\', '/');
  return name;
}

}  // namespace suiming
