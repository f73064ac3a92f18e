// Prints the owners' list of chat commands, as Markdown in UTF-8.

#include <iostream>
#include <map>

#include "chat/command.h"
#include "commands/catalogue.h"
#include "platform/code_page.h"

namespace suiming {
namespace {

constexpr std::string_view kIntroduction = R"(# 群内指令

<!-- Made by scripts/docs from the command tables. Do not edit. -->

每个群都可以在设置窗口的“指令系统”页修改指令的触发语句、权限和回复，下面列出的是默认值。

- 格式里的 `*` 是您要填写的内容，`+` 表示前后紧接着输入（加号本身不输入），`+ +` 表示一个空格。
- `对方QQ/at对方` 是对方的 QQ 号，或者 @ 对方。
- 禁言的时长是数字加单位，例如 `禁言123456 10分钟`。
- 权限从高到低是：主人、超管及以上、群管及以上（含群主和管理员）、成员及以上。设为“停用”则无人可用。
)";

std::string Heading(std::string_view category) {
  return Concat("\n## ", category, "\n\n| 触发语句 | 格式 | 默认权限 |\n|---|---|---|\n");
}

std::string Row(const Command& command, PermissionLevel seeded) {
  const std::string form = command.key == command.trigger ? "原样发送" : "`" + command.key + "`";
  std::string level(NameOf(command.level));
  if (seeded != command.level) level += Concat("（在设置窗口里打开过的群：", NameOf(seeded), "）");
  return Concat("| ", command.trigger, " | ", form, " | ", level, " |\n");
}

std::string CommandList() {
  std::map<std::string_view, const Command*> unlisted;
  for (const Command* command : AllCommands()) unlisted[command->key] = command;

  std::string text(kIntroduction);
  for (const CommandCategory& category : CommandCatalogue()) {
    text += Heading(category.name);
    for (const CatalogueEntry& entry : category.commands) {
      text += Row(*unlisted.at(entry.key), entry.level);
      unlisted.erase(entry.key);
    }
  }
  text += Heading("不在“指令系统”页里的指令");
  for (const auto& [key, command] : unlisted) text += Row(*command, command->level);
  return text;
}

}  // namespace
}  // namespace suiming

int main() { std::cout << suiming::GbkToUtf8(suiming::CommandList()); }
