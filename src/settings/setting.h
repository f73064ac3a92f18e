#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

// The names of stored things. Each file kind's header spells its own with these, once, and whatever
// reads, writes or shows a setting names that constant.
namespace suiming {

enum class Scope {
  kGlobal,  // folder\name
  kRobot,   // <robot>\folder\name
  kGroup,   // <robot>\folder\<group>name
};

struct DataFile {
  Scope scope;
  std::string_view folder;
  std::string_view name = ".ini";
  Flush flush = Flush::kYes;  // Records that change with every message need not wait for the disk.

  bool operator==(const DataFile&) const = default;
};

struct Section {
  DataFile file;
  std::string_view name;
};

struct Setting {
  Section section;
  std::string_view key;
};

// A plain list of QQ numbers, whatever its name ends with.
struct ListFile {
  DataFile file;
};

// What a switch stores. Readers test for on only, so anything else is off as well.
inline constexpr std::string_view kOn = "1";
inline constexpr std::string_view kOff = "2";

// How a stored text spells a line break.
inline constexpr std::string_view kStoredLineBreak = "[换行]";

// Makes each CR LF, lone LF and lone CR one "[换行]".
std::string StoreLineBreaks(std::string_view text);

// The records of messages spell them so: each CR and each LF is one, and a CR LF therefore two.
std::string StoreEachLineBreakByte(std::string_view text);

// Makes each "[换行]" a CR LF.
std::string RestoreLineBreaks(std::string_view text);

}  // namespace suiming
