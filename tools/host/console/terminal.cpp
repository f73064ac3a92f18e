/*
 * Moves lines between the user and a program that works in GBK. Each call asks anew whether its
 * standard handle is a console, which takes UTF-16, or a pipe or file, which takes UTF-8.
 */
#include "tools/host/console/terminal.h"

#include <windows.h>

#include <iostream>

#include "platform/win32/wide.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

bool IsConsole(HANDLE handle) {
  // The mode itself is not wanted: the query fails for a pipe or a file, and that is the test.
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode);
}

std::optional<std::string> ReadConsoleLine(HANDLE console) {
  // One read takes at most 4096 UTF-16 units.
  std::wstring line(4096, L'\0');
  DWORD size = 0;
  if (!ReadConsoleW(console, line.data(), line.size(), &size, nullptr) || size == 0) return {};
  return std::string(FirstLine(Gbk(line.substr(0, size))));
}

}  // namespace

std::optional<std::string> ReadLine() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (IsConsole(input)) return ReadConsoleLine(input);
  std::string line;
  if (!std::getline(std::cin, line)) return {};
  return Utf8ToGbk(line);
}

void PrintLine(std::string_view line) {
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  // The break joins the text here, so that a line goes out in one write.
  const std::string text = Concat(ReplaceTextPairs(line, {{"\r\n", "\n"}, {"\r", "\n"}}), '\n');
  DWORD written = 0;
  if (IsConsole(output)) {
    const std::wstring wide = Wide(text);
    WriteConsoleW(output, wide.data(), wide.size(), &written, nullptr);
  } else {
    const std::string utf8 = GbkToUtf8(text);
    WriteFile(output, utf8.data(), utf8.size(), &written, nullptr);
  }
}

}  // namespace suiming::stand_in
