#include "bench/installation.h"

#include <filesystem>
#include <stdexcept>

#include "platform/win32/module_folder.h"
#include "settings/black_white_list_files.h"
#include "settings/command_config_file.h"
#include "settings/group_switch_file.h"
#include "settings/keyword_file.h"
#include "settings/menu_file.h"
#include "settings/message_log_file.h"
#include "settings/qa_file.h"
#include "settings/sign_in_file.h"
#include "settings/statistics_file.h"
#include "settings/violation_config_file.h"

namespace suiming::bench {

using stand_in::kRobot;

Path BuiltDll() { return ModuleFolder(nullptr) + "suiming.dll"; }

Installation::Installation(std::string_view avatarEndpoint) {
  folder_.Write("suiming.dll", files_.Read(BuiltDll()).bytes);
  folder_.Write("suiming.ini", Concat("[settings]\r\nDataDirectory=", DataDirectory().Text(),
                                      "\r\nAvatarEndpoint=", avatarEndpoint));
  host_.emplace(folder_.Root() + "suiming.dll");
}

void Installation::AddGroup(GroupNumber group, const GroupShape& shape) {
  Store store(files_, DataDirectory());
  WriteSampleGroup(Settings(store, kRobot, group), shape);
  host_->Say(group, Speaker(0), std::string(kOrdinaryText));
}

Path Installation::CopyData(std::string_view name) const {
  const Path copy = folder_.Root() + name;
  std::filesystem::copy((folder_.Root() + "data").Utf16(), copy.Utf16(),
                        std::filesystem::copy_options::recursive);
  return copy + "\\";
}

void Installation::CopyGroup(GroupNumber from, GroupNumber to) {
  Store store(files_, DataDirectory());
  Settings source(store, kRobot, from);
  Settings target(store, kRobot, to);
  for (const DataFile& file :
       {command_config::kFile, lists::kOptions.file, sign_in::kFile, qa::kFile, menu::kFile,
        violation::kFile, keyword::kFile, message_log::kFile, statistics::kFile}) {
    folder_.Write("data\\" + target.NameOf(file), folder_.Read("data\\" + source.NameOf(file)));
  }
  if (!group_switch::Set(target, to, true)) throw std::runtime_error("cannot switch a group on");
}

int64_t Installation::StoredMessageCount(GroupNumber group) {
  Store store(files_, DataDirectory());
  const std::string totals = statistics::TotalsSection(SystemClock().Now());
  return Settings(store, kRobot, group)
      .GetInt64({{statistics::kFile, totals}, statistics::kMessagesKey});
}

}  // namespace suiming::bench
