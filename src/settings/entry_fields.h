#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// An entry is one INI value of several fields joined by "[+]". Two separators in a row enclose an
// empty field, a separator at the very end begins none, and the empty value has no field.
namespace suiming {

inline constexpr std::string_view kFieldSeparator = "[+]";

// Points `fields` at the entry's first fields and returns how many it found; the others stay as
// they were. Allocates nothing: every rule of a list is read for every message.
size_t ReadFields(std::string_view entry, std::initializer_list<std::string_view*> fields);

// The same for an entry that needs them all. Fields beyond them are ignored.
inline bool ReadAllFields(std::string_view entry, std::initializer_list<std::string_view*> fields) {
  return ReadFields(entry, fields) == fields.size();
}

size_t CountFields(std::string_view entry);

// Without half a character at its end.
std::string_view WithoutCutCharacter(std::string_view text);

// Whether the text holds neither a separator nor a line break.
bool FitsInField(std::string_view text);

// Nothing is escaped: the caller keeps "[+]" out of the fields. Half a character at the end of a
// field is dropped, since it would swallow the separator after it. What ReadFields takes from an
// entry is joined again so that it reads the same.
std::string JoinFields(std::initializer_list<std::string_view> fields);

}  // namespace suiming
