#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suiming {

struct IniEntry {
  std::string_view key;
  std::string_view value;

  bool operator==(const IniEntry&) const = default;
};

// What a value reads as once it is stored: without outer blanks and one pair of quotes.
std::string_view AsReadBack(std::string_view value);

// The content of an INI file. It reads as the Windows profile functions do (names are case-blind
// and the first of equal names wins), and a change leaves every other line as it was.
//
// Copies are cheap and independent. A view that is handed out lives until the next change.
class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string_view bytes);

  // The bytes are put together in the memory of `buffer`.
  std::string Bytes(std::string buffer = {}) const;
  bool HasBytes(std::string_view bytes) const;

  // The empty text for a missing key.
  std::string_view Get(std::string_view section, std::string_view key) const;
  // Nothing for a missing key, to tell it from one that is held empty.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  // The keys that Get finds, with their values, in file order.
  std::vector<IniEntry> Entries(std::string_view section) const;

  // Every line of the section that holds a "=", split at the first and not trimmed.
  std::vector<IniEntry> ReadIniSection(std::string_view section) const;

  // A new key goes to the end of its section and a new section to the end of the file. The value is
  // cut before its first line break. False, with no change, for a name that would not read back.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  // Adds to a counter, which starts from 0 when it is no number, and returns the new count.
  int64_t Add(std::string_view section, std::string_view key, int64_t amount = 1);

  void Remove(std::string_view section, std::string_view key);

  // Removes the section's keys; its header and comments stay.
  void Clear(std::string_view section);

  // Whether neither has been changed since one was copied from the other.
  bool IsCopyOf(const IniFile& other) const { return blocks_ == other.blocks_; }

 private:
  class Block;

  const Block* FindBlock(std::string_view section) const;
  void Rewrite(const Block& block, std::string text);

  // The file's text, cut before each section header. Blocks never change, so copies share them and
  // a change to a long file costs no more than its one section.
  std::vector<std::shared_ptr<const Block>> blocks_;
};

}  // namespace suiming
