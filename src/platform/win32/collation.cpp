#include "platform/collation.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace suiming {

bool SortsBefore(std::u16string_view a, std::u16string_view b) {
  return lstrcmpW(Wide(a).c_str(), Wide(b).c_str()) < 0;
}

}  // namespace suiming
