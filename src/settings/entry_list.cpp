#include "settings/entry_list.h"

#include <vector>

#include "toolkit/text.h"

namespace suiming {

std::string EntryList::Key(int64_t number) const { return Concat(keyPrefix, number); }

std::string EntryList::FreeKey(const IniFile& ini) const {
  const std::vector<IniEntry> entries = ini.ReadIniSection(section.name);
  int64_t number = std::ssize(entries);
  if (numbering == Numbering::kAfterLastKey && !entries.empty()) {
    number = ToInt32(ReplaceAll(entries.back().key, keyPrefix, ""));
  }
  std::string key = Key(++number);
  while (!ini.Get(section.name, key).empty()) key = Key(++number);
  return key;
}

bool EntryList::Remove(IniFile& ini, std::string_view key) const {
  if (ini.Get(section.name, key).empty()) return false;
  ini.Remove(section.name, key);
  return true;
}

}  // namespace suiming
