#pragma once

#include <optional>
#include <string_view>

#include "bench/sample_group.h"
#include "settings/store.h"
#include "support/temp_folder.h"
#include "tools/host/host.h"

namespace suiming::bench {

// The DLL that was built beside this program.
Path BuiltDll();

// A copy of the DLL in a temporary folder, running in the stand-in host.
class Installation {
 public:
  explicit Installation(std::string_view avatarEndpoint = "");

  // Writes the group's files and has the plugin seed its triggers.
  void AddGroup(GroupNumber group, const GroupShape& shape);

  // Copies the data directory to a folder beside it, and returns that.
  Path CopyData(std::string_view name) const;

  // Copies a group's own files to another's names and switches that one on.
  void CopyGroup(GroupNumber from, GroupNumber to);

  // Today's count of the group's messages, as it is on disk.
  int64_t StoredMessageCount(GroupNumber group);

  stand_in::Host& Host() { return *host_; }

 private:
  Path DataDirectory() const { return folder_.Root() + "data\\"; }

  TempFolder folder_;
  FileSystem files_;
  std::optional<stand_in::Host> host_;
};

}  // namespace suiming::bench
