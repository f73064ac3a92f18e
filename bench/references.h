#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"
#include "settings/store.h"

// What a message's time is compared with. Each reference works on a copy of the group's files,
// calls nothing but Windows while it is timed, and throws when a call fails.
namespace suiming::bench {

// The least that a message can cost: reading nine settings files once each (and the black list, of
// a group that checks it), and reading the log and the statistics and replacing them by way of a
// temporary file. All goes through one buffer that is kept, and nothing is parsed or flushed.
//
// The plugin reads two more files, which all groups share: the forwarding rules and the options of
// the global lists.
class Floor {
 public:
  Floor(const Store& store, Settings settings);

  void Run();

 private:
  std::string_view Read(const std::wstring& path);

  std::vector<std::wstring> settingsFiles_;
  std::vector<std::wstring> records_;
  std::string buffer_;
};

// What it costs to read and write each value by itself, through the system's profile functions: 330
// reads, most of them of triggers, and the 10 writes of the log and the statistics.
class PerValue {
 public:
  PerValue(const Store& store, Settings settings);

  void Run();

 private:
  struct Place {
    std::wstring path, section, key;
  };

  std::vector<Place> reads_;
  std::vector<Place> writes_;
  int runs_ = 0;
};

}  // namespace suiming::bench
