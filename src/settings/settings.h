#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/ids.h"
#include "settings/ini_file.h"
#include "settings/qq_list_file.h"
#include "settings/setting.h"

namespace suiming {

class Store;

// The stored data as one robot sees it in one group, for the span of one message, event or pass of
// a loop, on one thread. An INI file is read when it is first needed and then remembered; what is
// written through this object is seen through it at once. Whatever cannot be read reads as empty.
//
// A new value that depends on the old one is computed inside Edit, never from Get: another thread
// may have changed it since.
class Settings {
 public:
  explicit Settings(Store& store, QQ robot = 0, GroupNumber group = 0)
      : store_(store), robot_(robot), group_(group) {}

  QQ Robot() const { return robot_; }
  GroupNumber Group() const { return group_; }

  // The same robot's view of another group.
  Settings ForGroup(GroupNumber group) const { return Settings(store_, robot_, group); }

  // The file's name in the store.
  std::string NameOf(const DataFile& file) const;

  // Views into the file live until this object edits it or is refreshed.
  const IniFile& Read(const DataFile& file);

  // False when Read gives nothing only because the file could not be read.
  bool IsReadable(const DataFile& file);

  std::string Get(const Section& section, std::string_view key);
  std::string Get(const Setting& setting) { return Get(setting.section, setting.key); }
  std::string GetOr(const Setting& setting, std::string_view whenEmpty);
  bool IsOn(const Setting& setting) { return Get(setting) == kOn; }
  int32_t GetInt32(const Setting& setting);
  int64_t GetInt64(const Setting& setting);
  std::vector<IniEntry> Entries(const Section& section);

  // One transaction on the file as it is on disk now; Store tells what `change` may do.
  [[nodiscard]] bool Edit(const DataFile& file, const std::function<void(IniFile&)>& change);

  [[nodiscard]] bool Set(const Section& section, std::string_view key, std::string_view value);
  [[nodiscard]] bool Set(const Setting& setting, std::string_view value) {
    return Set(setting.section, setting.key, value);
  }

  // A list is read afresh each time. One that cannot be read holds nobody, or with TryReadList is
  // nothing.
  QQListFile ReadList(const ListFile& list) { return TryReadList(list).value_or(QQListFile()); }
  std::optional<QQListFile> TryReadList(const ListFile& list);
  [[nodiscard]] bool EditList(const ListFile& list, const std::function<void(QQListFile&)>& change);

  // Forgets what was read, as is due after a wait.
  void Refresh() {
    read_.clear();
    unreadable_.clear();
  }

  // The full path of the last file that could not be read or written; empty when there was none.
  const std::string& FailedPath() const { return failedPath_; }

 private:
  IniFile* Remembered(const DataFile& file);
  void NoteFailure(const DataFile& file);

  Store& store_;
  QQ robot_;
  GroupNumber group_;
  std::list<std::pair<DataFile, IniFile>> read_;
  std::list<DataFile> unreadable_;
  std::string failedPath_;
};

// Marks a write whose failure nobody could be told of: a count or a record on the way to other
// work.
inline void BestEffort(bool /*written*/) {}

}  // namespace suiming
