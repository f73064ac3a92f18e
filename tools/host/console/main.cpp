// suiming-host.exe <plugin.dll>: runs the plugin in the stand-in host, on typed or piped lines.

#include <exception>

#include "platform/win32/wide.h"
#include "toolkit/text.h"
#include "tools/host/console/console.h"
#include "tools/host/console/terminal.h"

namespace suiming::stand_in {
namespace {

// Hosts the plugin for one session: journal lines are printed as they arise, and each typed line
// goes through `Execute` until `quit` or the end of the input. Leaving `Run`, by return or by
// exception, destroys the host, which disables and unloads the plugin.
void Run(const Path& dll) {
  Host host(dll, {.listener = [](const std::string& line) { PrintLine("<< " + line); }});
  host.Dll().OnEnable();
  Console console{host};
  Execute(console, "who");
  PrintLine("Type a message, such as 开启群管, or help. \"<<\" marks what the robot does.");
  for (auto line = ReadLine(); line && *line != "quit"; line = ReadLine()) Execute(console, *line);
}

}  // namespace
}  // namespace suiming::stand_in

int wmain(int argumentCount, wchar_t* arguments[]) {
  using namespace suiming;
  // The program's own name counts as an argument, so one DLL path makes 2.
  if (argumentCount != 2) {
    stand_in::PrintLine("usage: suiming-host <plugin.dll>");
    return 2;
  }
  try {
    stand_in::Run(AbsolutePath(Path(Utf16(arguments[1]))));
    return 0;
  } catch (const std::exception& error) {
    stand_in::PrintLine(error.what());
    return 1;
  }
}
