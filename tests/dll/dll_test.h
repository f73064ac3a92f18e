#pragma once

#include <gmock/gmock.h>
#include <windows.h>

#include <string>

#include "platform/win32/module_folder.h"
#include "support/temp_folder.h"
#include "tools/host/host.h"

namespace suiming::stand_in {

// The DLL and the console program are built into the test program's folder.
inline Path BuiltFile(std::string_view name) { return ModuleFolder(nullptr) + name; }

// A copy of the DLL in a folder of its own, with its data under "data\" and kOwner as the robot's
// owner. It has no web services. A test loads it with `Host host(dll)`.
class DllTest : public testing::Test {
 protected:
  DllTest() {
    folder.Write("suiming.dll", FileSystem().Read(BuiltFile("suiming.dll")).bytes);
    WriteOptions("");
    folder.Write("data\\100000\\主人系统\\配置.ini", "[配置]\r\n主人=100001\r\n");
  }

  // Adds lines to suiming.ini, for the next load.
  void WriteOptions(const std::string& lines) const {
    folder.Write("suiming.ini",
                 "[settings]\r\nDataDirectory=" + folder.Root().Text() + "data\r\n" + lines);
  }

  // Switches kGroup on.
  void SwitchOn() const {
    folder.Write("data\\全局配置\\分群开关.ini", "[100000]\r\n200001=1\r\n");
  }

  const TempFolder folder;
  const Path dll = folder.Root() + "suiming.dll";
};

}  // namespace suiming::stand_in
