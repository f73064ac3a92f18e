#include "toolkit/text.h"

#include <algorithm>
#include <limits>

namespace suiming {
namespace {

constexpr char Lower(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

size_t OffsetOf(int64_t position) { return position > 1 ? static_cast<size_t>(position - 1) : 0; }

// The start of the first character at or after `offset`, walking from the character at `from`.
size_t NextCharStart(std::string_view text, size_t from, size_t offset) {
  while (from < offset) from += CharSize(text, from);
  return from;
}

std::string Replace(std::string_view text, TextPair pair, ReplaceOptions options) {
  if (pair.sought.empty()) return std::string(text);
  std::string result;
  size_t copied = 0;
  size_t found = Find(text, pair.sought, OffsetOf(options.start), options.mode);
  for (; found != kNotFound && options.count > 0; --options.count) {
    result.append(text.substr(copied, found - copied)).append(pair.replacement);
    copied = found + pair.sought.size();
    found = Find(text, pair.sought, copied, options.mode);
  }
  return result.append(text.substr(copied));
}

// Takes the digit at the front of `text` off it; -1 when there is none.
int TakeDigit(std::string_view& text) {
  constexpr char kFullWidthLead = '\xA3';
  const bool fullWidth = text.size() >= 2 && text[0] == kFullWidthLead && text[1] < 0;
  const char digit = fullWidth ? static_cast<char>(text[1] & 0x7F) : text.empty() ? '\0' : text[0];
  if (!IsDigit(digit)) return -1;
  text.remove_prefix(fullWidth ? 2 : 1);
  return digit - '0';
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (size_t i = 0; i < folded.size(); i += CharSize(folded, i)) folded[i] = Lower(folded[i]);
  return folded;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i += CharSize(a, i)) {
    if (Lower(a[i]) != Lower(b[i])) return false;
    if (CharSize(a, i) == 2 && a[i + 1] != b[i + 1]) return false;
  }
  return true;
}

size_t Find(std::string_view text, std::string_view sought, size_t from, Case mode) {
  if (mode == Case::kIgnore) {
    for (; from < text.size(); from += CharSize(text, from)) {
      if (EqualsIgnoringCase(text.substr(from, sought.size()), sought)) return from;
    }
    return kNotFound;
  }
  while (from < text.size()) {
    const size_t candidate = text.find(sought, from);
    if (candidate == kNotFound) break;
    from = NextCharStart(text, from, candidate);
    if (from == candidate) return candidate;
  }
  return kNotFound;
}

size_t FindLast(std::string_view text, std::string_view sought, Case mode) {
  size_t last = kNotFound;
  for (size_t found = Find(text, sought, 0, mode); found != kNotFound;
       found = Find(text, sought, found + CharSize(text, found), mode)) {
    last = found;
  }
  return last;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  const size_t offset = text.size() - suffix.size();
  return NextCharStart(text, 0, offset) == offset;
}

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement,
                       Case mode) {
  return Replace(text, {sought, replacement}, {.mode = mode});
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) parts.push_back(TakePart(text, separator));
  return parts;
}

std::string_view TakePart(std::string_view& rest, std::string_view separator) {
  const size_t end = separator.empty() ? kNotFound : Find(rest, separator);
  const std::string_view part = rest.substr(0, end);
  rest.remove_prefix(end == kNotFound ? rest.size() : end + separator.size());
  return part;
}

bool HasEntry(std::string_view list, std::string_view separator, std::string_view entry) {
  const std::vector<std::string_view> entries = Split(list, separator);
  return !entry.empty() && std::ranges::find(entries, entry) != entries.end();
}

bool ContainsAnyWord(std::string_view text, std::string_view words) {
  while (!words.empty()) {
    if (Contains(text, TakePart(words, "|"))) return true;
  }
  return false;
}

std::string_view Trim(std::string_view text) {
  const auto isBlank = [](char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TrimSpaces(std::string_view text) {
  size_t begin = kNotFound;
  size_t end = 0;
  for (size_t i = 0; i < text.size(); i += CharSize(text, i)) {
    const std::string_view character = text.substr(i, CharSize(text, i));
    if (character == " " || character == "\xA1\xA1") continue;
    begin = std::min(begin, i);
    end = i + character.size();
  }
  return begin == kNotFound ? std::string_view() : text.substr(begin, end - begin);
}

int64_t ToInt64(std::string_view text) {
  using Limits = std::numeric_limits<int64_t>;
  while (text.starts_with(' ')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  int64_t value = 0;
  for (int digit = TakeDigit(text); digit >= 0; digit = TakeDigit(text)) {
    if (__builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, negative ? -digit : digit, &value)) {
      return negative ? Limits::min() : Limits::max();
    }
  }
  return value;
}

int32_t ToInt32(std::string_view text) {
  return static_cast<int32_t>(std::clamp<int64_t>(ToInt64(text), INT32_MIN, INT32_MAX));
}

std::string TextBetween(std::string_view text, std::string_view left, std::string_view right,
                        int32_t start, Case mode) {
  const std::string opening = ReplaceAll(left, "#引号", "\"");
  const size_t opened = Find(text, opening, OffsetOf(start), mode);
  if (opened == kNotFound) return {};
  return TextLeftOf(text.substr(opened + opening.size()), ReplaceAll(right, "#引号", "\""), 1,
                    mode);
}

std::string TextLeftOf(std::string_view text, std::string_view marker, int32_t position,
                       Case mode) {
  const int64_t end = position < -1 ? std::ssize(text) + position : std::ssize(text);
  const size_t found = position >= 0 ? Find(text, marker, OffsetOf(position), mode)
                                     : FindLast(text.substr(0, OffsetOf(end + 1)), marker, mode);
  return found == kNotFound ? std::string() : std::string(text.substr(0, found));
}

std::string TextRightOf(std::string_view text, std::string_view marker, int32_t position,
                        Case mode) {
  size_t found = kNotFound;
  if (position < 0) {
    found = Find(text, marker, OffsetOf(-int64_t{position}), mode);
  } else if (position <= std::ssize(text)) {
    found = FindLast(text.substr(0, text.size() - position + marker.size()), marker, mode);
  }
  return found == kNotFound ? std::string() : std::string(text.substr(found + marker.size()));
}

int32_t CountSubText(std::string_view text, std::string_view sought, Case mode) {
  if (sought.empty()) return 0;
  int32_t count = 0;
  for (size_t found = Find(text, sought, 0, mode); found != kNotFound;
       found = Find(text, sought, found + sought.size(), mode)) {
    ++count;
  }
  return count;
}

std::string ReplaceTextPairs(std::string_view text, std::initializer_list<TextPair> pairs,
                             ReplaceOptions options) {
  std::string result(text);
  for (const TextPair& pair : pairs) result = Replace(result, pair, options);
  return result;
}

}  // namespace suiming
