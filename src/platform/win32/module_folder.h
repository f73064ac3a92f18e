#pragma once

#include <windows.h>

#include <string>

#include "platform/files.h"
#include "platform/win32/wide.h"

namespace suiming {

// The folder of a loaded DLL, or of the program for null, with a separator at its end.
inline Path ModuleFolder(HMODULE module) {
  std::wstring name(UNICODE_STRING_MAX_CHARS, L'\0');
  name.resize(GetModuleFileNameW(module, name.data(), UNICODE_STRING_MAX_CHARS));
  return Path(Utf16(name)).Folder();
}

}  // namespace suiming
