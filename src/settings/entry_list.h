#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_file.h"
#include "settings/setting.h"

namespace suiming {

// A section of entries under numbered keys: 关键词1, 关键词2. The numbers may have gaps, and
// readers take every key in file order, whatever it is called.
struct EntryList {
  // Where the search for a new entry's number starts.
  enum class Numbering { kAfterLastKey, kAfterCount };

  Section section;
  std::string_view keyPrefix;
  Numbering numbering = Numbering::kAfterLastKey;

  std::string Key(int64_t number) const;

  // Counts on to the first free key, so that no entry is overwritten. Call it inside the edit that
  // stores the new entry.
  std::string FreeKey(const IniFile& ini) const;

  void Append(IniFile& ini, std::string_view entry) const {
    ini.Set(section.name, FreeKey(ini), entry);
  }

  // False when the key holds no entry.
  bool Remove(IniFile& ini, std::string_view key) const;
};

}  // namespace suiming
