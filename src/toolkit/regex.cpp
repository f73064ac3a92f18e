#include "toolkit/regex.h"

#include <boost/regex.hpp>
#include <string>

#include "platform/code_page.h"

namespace suiming {
namespace {

constexpr wchar_t kNoCharacter = 0xFFFD;

constexpr bool IsCapital(wchar_t unit) { return unit >= L'A' && unit <= L'Z'; }

// The C library's classes would count full-width digits and letters, and differ between systems.
struct AsciiTraits : boost::c_regex_traits<wchar_t> {
  static bool isctype(wchar_t unit, char_class_type type) {
    return unit < 0x80 && c_regex_traits::isctype(unit, type);
  }
  static wchar_t translate_nocase(wchar_t unit) {
    return IsCapital(unit) ? static_cast<wchar_t>(unit - L'A' + L'a') : unit;
  }
};

using Expression = boost::basic_regex<wchar_t, AsciiTraits>;

// The Unicode value of every two-byte character, indexed by its bytes. The system converts them all
// in one call, with a line feed after each to keep the invalid ones apart from their neighbours.
std::u16string MakeUnicodeTable() {
  std::vector<size_t> codes;
  std::string characters;
  for (size_t code = 0x8140; code <= 0xFEFE; ++code) {
    if ((code & 0xFF) < 0x40) continue;
    codes.push_back(code);
    characters += {static_cast<char>(code >> 8), static_cast<char>(code), '\n'};
  }
  const std::u16string lines = ToUtf16(characters);
  std::u16string table(0x10000, kNoCharacter);
  size_t start = 0;
  for (const size_t code : codes) {
    const size_t end = lines.find(u'\n', start);
    if (end == kNotFound) break;
    if (end == start + 1 && lines[start] >= 0x80) table[code] = lines[start];
    start = end + 1;
  }
  return table;
}

// A text with exactly one unit for each character, valid or not, so that a match can be given back
// as the very bytes of the subject.
class Characters {
 public:
  explicit Characters(std::string_view text) : text_(text) {
    units_.reserve(text.size());
    offsets_.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); i += CharSize(text, i)) {
      units_ += Unit(text.substr(i, CharSize(text, i)));
      offsets_.push_back(i);
    }
    offsets_.push_back(text.size());
  }

  const std::wstring& Units() const { return units_; }

  std::string_view Bytes(const boost::wssub_match& part) const {
    if (!part.matched) return {};
    const size_t start = offsets_[part.first - units_.begin()];
    return text_.substr(start, offsets_[part.second - units_.begin()] - start);
  }

 private:
  static wchar_t Unit(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x80 ? wchar_t{lead} : kNoCharacter;
    static const std::u16string kUnicode = MakeUnicodeTable();
    return kUnicode[lead << 8 | static_cast<unsigned char>(character[1])];
  }

  std::string_view text_;
  std::wstring units_;
  std::vector<size_t> offsets_;
};

// Boost ignores case by folding the ends of a range, which would take the signs between "Z" and "a"
// out of "A-z". This is what to put after the "-" so that the capitals are a range of their own.
std::wstring_view RangeBreak(wchar_t from, wchar_t to) {
  if (IsCapital(from) && to > L'Z' && to != L']') return LR"(Z\[-)";
  if (from < L'A' && IsCapital(to)) return L"@A-";
  return {};
}

// Rewrites the two things that Boost reads otherwise than ECMAScript: such ranges, and "\uXXXX".
std::wstring InBoostDialect(std::wstring_view pattern) {
  std::wstring result;
  bool inClass = false;
  while (!pattern.empty()) {
    size_t taken = pattern[0] == L'\\' ? std::min<size_t>(2, pattern.size()) : 1;
    if (pattern.starts_with(L"\\u") && pattern.size() >= 6) {
      taken = 6;
      result.append(L"\\x{").append(pattern.substr(2, 4)).append(L"}");
    } else if (inClass && pattern.size() > 2 && pattern[1] == L'-' && taken == 1 &&
               pattern[0] != L']') {
      taken = 2;
      result.append(pattern.substr(0, 2)).append(RangeBreak(pattern[0], pattern[2]));
    } else {
      result.append(pattern.substr(0, taken));
    }
    if (pattern[0] == L'[' || pattern[0] == L']') inClass = pattern[0] == L'[';
    pattern.remove_prefix(taken);
  }
  return result;
}

}  // namespace

struct Regex::Compiled {
  Expression expression;
};

Regex::Regex(std::string_view pattern, Options options) {
  Expression::flag_type flags = Expression::ECMAScript | Expression::no_mod_s;
  if (options.mode == Case::kIgnore) flags |= Expression::icase;
  if (!options.multiline) flags |= Expression::no_mod_m;
  const Expression expression(InBoostDialect(Characters(pattern).Units()),
                              flags | Expression::no_except);
  if (expression.status() == 0) compiled_ = std::make_shared<Compiled>(Compiled{expression});
}

std::optional<std::vector<RegexMatch>> Regex::Search(std::string_view subject, size_t limit) const {
  using Iterator = boost::regex_iterator<std::wstring::const_iterator, wchar_t, AsciiTraits>;
  if (!compiled_) return std::nullopt;
  const Characters characters(subject);
  const std::wstring& units = characters.Units();
  std::vector<RegexMatch> matches;
  try {
    Iterator found(units.begin(), units.end(), compiled_->expression);
    while (found != Iterator() && matches.size() < limit) {
      RegexMatch& match = matches.emplace_back();
      for (const boost::wssub_match& part : *found) match.push_back(characters.Bytes(part));
      if (matches.size() < limit) ++found;
    }
  } catch (const std::runtime_error&) {  // How Boost gives up on too much backtracking.
    return std::nullopt;
  }
  return matches;
}

std::string_view Regex::First(std::string_view subject, size_t group) const {
  const std::optional<std::vector<RegexMatch>> matches = Search(subject, 1);
  if (!matches || matches->empty() || group >= matches->front().size()) return {};
  return matches->front()[group];
}

}  // namespace suiming
