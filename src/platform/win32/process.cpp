#include "platform/process.h"

#include <windows.h>

#include "platform/win32/handle.h"
#include "platform/win32/wide.h"

namespace suiming {
namespace {

std::wstring CommandLine(const std::vector<CommandWord>& words) {
  std::wstring line;
  for (const CommandWord& word : words) {
    if (!line.empty()) line += L' ';
    const Path* path = std::get_if<Path>(&word);
    line += path ? L'"' + Wide(path->Utf16()) + L'"' : Wide(std::get<std::string_view>(word));
  }
  return line;
}

}  // namespace

Path ProgramFolder() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring name(kLongestPath, L'\0');
  name.resize(GetModuleFileNameW(nullptr, name.data(), kLongestPath));
  return Path(Utf16(name)).Folder();
}

void RunProcess(const Path& program, const std::vector<CommandWord>& words, ProcessWindow window) {
  std::wstring line = CommandLine(words);
  STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW), .dwFlags = STARTF_USESHOWWINDOW};
  startup.wShowWindow = window == ProcessWindow::kHidden ? SW_HIDE : SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(Wide(program.Utf16()).c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &started)) {
    return;
  }
  const Handle process = Own(started.hProcess);
  const Handle thread = Own(started.hThread);
  WaitForSingleObject(process.get(), INFINITE);
}

}  // namespace suiming
