#pragma once

#include <string_view>
#include <vector>

#include "chat/permission_level.h"
#include "settings/ini_file.h"

// The chat commands as the settings window lists them: all but 开启菜单 and 关闭菜单, by subject.
namespace suiming {

struct Command;

// The rows of every family, in the order in which a message meets them.
std::vector<const Command*> AllCommands();

// What the window stores for a group that has none of its own. These are the command's defaults,
// except for a few levels and replies. The texts live for ever.
struct CatalogueEntry {
  std::string_view key;
  std::string_view trigger;
  PermissionLevel level;
  std::string_view reply;
};

struct CommandCategory {
  std::string_view name;
  std::vector<CatalogueEntry> commands;
};

const std::vector<CommandCategory>& CommandCatalogue();

// Gives a group's command file every level, trigger and reply that is missing or empty in it.
void SeedCommandDefaults(IniFile& ini);

}  // namespace suiming
