#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/ids.h"
#include "settings/ini_file.h"
#include "settings/qq_list_file.h"
#include "settings/setting.h"

namespace suiming {

class Store;

// The stored data as one robot sees it in one group, for the span of one message, event or pass of
// a loop, on one thread. An INI file is read when it is first needed and then remembered; what is
// written through this object is seen through it at once.
//
// A file that does not exist is empty. One that exists and cannot be read is unknown: Get, IsOn and
// ReadList give the empty text, off and nobody for it, which is right only where that merely leaves
// an act out. Wherever its content could stop an act, or an answer would state it, ask with the
// Try forms, which give nothing for it, and hold back.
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

  // False when Read gives nothing only because the file could not be read. Like the Try forms
  // below, it then keeps the file's path for the host's log.
  bool IsReadable(const DataFile& file);

  std::string Get(const Section& section, std::string_view key);
  std::string Get(const Setting& setting) { return Get(setting.section, setting.key); }
  std::string GetOr(const Setting& setting, std::string_view whenEmpty);
  bool IsOn(const Setting& setting) { return Get(setting) == kOn; }
  int32_t GetInt32(const Setting& setting);
  int64_t GetInt64(const Setting& setting);
  std::vector<IniEntry> Entries(const Section& section);

  // Nothing when the setting's file exists and cannot be read.
  std::optional<std::string> TryGet(const Setting& setting);
  std::optional<bool> TryIsOn(const Setting& setting);
  std::optional<std::vector<IniEntry>> TryEntries(const Section& section);

  // Whether a list that counts only while its switch is on holds the member; nothing when one of
  // the two files cannot be read and might say so.
  std::optional<bool> SwitchedListHolds(const Setting& enabled, const ListFile& list, QQ member);

  // One transaction on the file as it is on disk now; Store tells what `change` may do.
  [[nodiscard]] bool Edit(const DataFile& file, const std::function<void(IniFile&)>& change);

  [[nodiscard]] bool Set(const Section& section, std::string_view key, std::string_view value);
  [[nodiscard]] bool Set(const Setting& setting, std::string_view value) {
    return Set(setting.section, setting.key, value);
  }

  // A list is read afresh each time. One that cannot be read holds nobody, or with TryReadList is
  // nothing.
  QQListFile ReadList(const ListFile& list);
  std::optional<QQListFile> TryReadList(const ListFile& list);
  [[nodiscard]] bool EditList(const ListFile& list, const std::function<void(QQListFile&)>& change);

  // Forgets what was read, as is due after a wait.
  void Refresh() {
    read_.clear();
    unreadable_.clear();
    unreadPaths_.clear();
    untoldPaths_.clear();
  }

  // The full path of the last file that could not be read or written; empty when there was none.
  const std::string& FailedPath() const { return failedPath_; }

  // The full paths of the files that IsReadable or a Try form found unreadable since the last
  // Refresh, each once, in the order met, and not taken before: each is to be told to the host's
  // log once. A file that was only read as empty is not among them.
  std::vector<std::string> TakeUnreadPaths();

  // Drops those not taken, after the steps that found them have held nothing back: a later step
  // that asks for one of those files keeps it again.
  void ForgetUntoldPaths();

 private:
  IniFile* Remembered(const DataFile& file);
  bool IsKnown(const DataFile& file);  // IsReadable, without keeping the path.
  std::optional<QQListFile> LoadList(const ListFile& list);
  void NoteFailure(const DataFile& file);
  void NoteUnread(const DataFile& file);

  Store& store_;
  QQ robot_;
  GroupNumber group_;
  std::list<std::pair<DataFile, IniFile>> read_;
  std::list<DataFile> unreadable_;
  std::string failedPath_;
  std::vector<std::string> unreadPaths_;  // Met since the last Refresh.
  std::vector<std::string> untoldPaths_;  // Of those, the ones not taken yet.
};

// Marks a write whose failure nobody could be told of: a count or a record on the way to other
// work.
inline void BestEffort(bool /*written*/) {}

}  // namespace suiming
