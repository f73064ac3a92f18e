#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Searching, splitting and replacing in GBK text. A byte of 0x80 or above begins a two-byte
// character whose second byte may look like "|", "[", "]", "\", "@" or a letter, so the standard
// library's byte-wise searches are wrong on such text. Here a match begins only at a character.
namespace suiming {

inline constexpr size_t kNotFound = std::string_view::npos;
inline constexpr std::string_view kLineBreak = "\r\n";

// Ignoring case folds the single-byte letters and nothing else.
enum class Case : bool { kExact, kIgnore };

// The size of the character that begins at `offset`: 1 for a last character that was cut.
inline size_t CharSize(std::string_view text, size_t offset) {
  return static_cast<unsigned char>(text[offset]) >= 0x80 && offset + 1 < text.size() ? 2 : 1;
}

constexpr bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }

std::string FoldCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The offset of the first occurrence at or after `from`, which must be a character's start. The
// empty text is found at once, but nothing is found in the empty text.
size_t Find(std::string_view text, std::string_view sought, size_t from = 0,
            Case mode = Case::kExact);
size_t FindLast(std::string_view text, std::string_view sought, Case mode = Case::kExact);

inline bool Contains(std::string_view text, std::string_view sought, Case mode = Case::kExact) {
  return Find(text, sought, 0, mode) != kNotFound;
}

bool EndsWith(std::string_view text, std::string_view suffix);

// An empty `sought` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement,
                       Case mode = Case::kExact);

// The empty text has no parts, and a separator at the end begins none; other empty parts are kept.
// The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// Split without allocating: removes the first part and its separator from `rest`, and returns the
// part. There are parts for as long as `rest` is not empty.
std::string_view TakePart(std::string_view& rest, std::string_view separator);

// Whether `entry`, which is not empty, is one whole part of the list.
bool HasEntry(std::string_view list, std::string_view separator, std::string_view entry);

// Whether the text contains one of the words, which are joined by "|".
bool ContainsAnyWord(std::string_view text, std::string_view words);

template <typename Parts = std::initializer_list<std::string_view>>
std::string Join(const Parts& parts, std::string_view separator) {
  std::string text;
  std::string_view between;
  for (const auto& part : parts) {
    text.append(between).append(part);
    between = separator;
  }
  return text;
}

// Joins texts and integers, the latter in decimal: Concat("群", group, "发现", what).
template <typename... Parts>
std::string Concat(const Parts&... parts) {
  std::string text;
  const auto append = [&text]<typename Part>(const Part& part) {
    if constexpr (std::is_integral_v<Part> && !std::is_same_v<Part, char>) {
      text += std::to_string(part);
    } else {
      text += part;
    }
  };
  (append(parts), ...);
  return text;
}

// Without the blanks, tabs and line breaks at both ends.
std::string_view Trim(std::string_view text);

// Without the blanks and full-width spaces at both ends; tabs and line breaks stay.
std::string_view TrimSpaces(std::string_view text);

// Everything before the first CR or LF.
inline std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of(kLineBreak));
}

inline std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\n'; });
  return text;
}

// Reads a number text: the leading decimal digits, full-width ones too, after any blanks and an
// optional sign. A text without any reads as 0, and a number beyond the type's range as the nearest
// that fits.
int64_t ToInt64(std::string_view text);
int32_t ToInt32(std::string_view text);

// In the functions below a position counts bytes from 1, and a missing marker gives the empty text.

// Between `left` and the next `right`. "#引号" in a marker stands for a double quote.
std::string TextBetween(std::string_view text, std::string_view left, std::string_view right,
                        int32_t start = 1, Case mode = Case::kExact);

// Before the first marker from `position` on. For -1, before the last marker; for -n, before the
// last that ends at least n bytes before the end.
std::string TextLeftOf(std::string_view text, std::string_view marker, int32_t position = 1,
                       Case mode = Case::kExact);

// After the last marker that begins at least `position` bytes before the end. For -n, after the
// first marker from position n on.
std::string TextRightOf(std::string_view text, std::string_view marker, int32_t position = 0,
                        Case mode = Case::kExact);

// Occurrences that do not overlap.
int32_t CountSubText(std::string_view text, std::string_view sought, Case mode = Case::kIgnore);

inline int32_t ByteLength(std::string_view text) { return static_cast<int32_t>(text.size()); }

constexpr std::string_view NewLineChar(bool lineFeed = false) { return lineFeed ? "\n" : "\r"; }

struct TextPair {
  std::string_view sought;
  std::string_view replacement;
};

struct ReplaceOptions {
  size_t count = SIZE_MAX;  // At most so many occurrences of each pair.
  int32_t start = 1;
  Case mode = Case::kIgnore;
};

// Applies the pairs in order, each to the result of the one before.
std::string ReplaceTextPairs(std::string_view text, std::initializer_list<TextPair> pairs,
                             ReplaceOptions options = {});

}  // namespace suiming
