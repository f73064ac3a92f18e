/*
 * Reads a data directory into a map and brings a directory from one such map to another. Restore
 * touches just the names that ChangedFiles reports, so `current` must match what is on disk, or
 * differing files stay as they are.
 */
#include "trust/snapshot.h"

#include <algorithm>

#include "platform/posix/native_path.h"

namespace suiming::trust {

Snapshot TakeSnapshot(const TempFolder& data) {
  const std::string root = Native(data.Root());
  Snapshot snapshot;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // Names are relative with backslashes, so Restore can append them to Root().
    std::string utf8 = entry.path().native().substr(root.size());
    std::ranges::replace(utf8, '/', '\\');
    const std::string name = FromUtf16(ToUtf16(utf8, CodePage::kUtf8));
    if (name != "suiming.ini") snapshot[name] = data.Read(name);
  }
  return snapshot;
}

void Restore(const TempFolder& data, const Snapshot& current, const Snapshot& wanted) {
  for (const std::string& name : ChangedFiles(current, wanted)) {
    if (wanted.contains(name)) {
      data.Write(name, wanted.at(name));
    } else {
      FileSystem().Remove(data.Root() + name);
    }
  }
}

std::string_view BytesOf(const Snapshot& snapshot, const std::string& name) {
  // The view points into the snapshot, which must outlive it.
  const auto found = snapshot.find(name);
  return found == snapshot.end() ? std::string_view() : found->second;
}

std::vector<std::string> ChangedFiles(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name) || after.at(name) != bytes) names.push_back(name);
  }
  // Names in both maps were compared above, so no name is listed twice.
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) names.push_back(name);
  }
  return names;
}

}  // namespace suiming::trust
