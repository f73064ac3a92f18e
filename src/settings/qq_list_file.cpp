#include "settings/qq_list_file.h"

#include <algorithm>
#include <functional>

#include "toolkit/text.h"

namespace suiming {

bool QQListFile::Contains(QQ qq) const { return FindEntry(std::to_string(qq), 0) != kNotFound; }

bool QQListFile::ContainsLine(QQ qq) const {
  const std::string digits = std::to_string(qq);
  const std::string_view text = text_;
  for (size_t at = FindEntry(digits, 0); at != kNotFound; at = FindEntry(digits, at + 1)) {
    const std::string_view after = text.substr(at + digits.size());
    const bool beginsLine = at == 0 || text.substr(0, at).ends_with(kLineBreak);
    if (beginsLine && (after.empty() || after.starts_with(kLineBreak))) return true;
  }
  return false;
}

bool QQListFile::Add(QQ qq) {
  if (Contains(qq)) return false;
  text_.insert(0, Concat(qq, kLineBreak));
  return true;
}

bool QQListFile::Remove(QQ qq) {
  const std::string digits = std::to_string(qq);
  const size_t sizeBefore = text_.size();
  for (size_t at = FindEntry(digits, 0); at != kNotFound; at = FindEntry(digits, at)) {
    const bool endsLine = text_.compare(at + digits.size(), kLineBreak.size(), kLineBreak) == 0;
    text_.erase(at, digits.size() + (endsLine ? kLineBreak.size() : 0));
  }
  return text_.size() != sizeBefore;
}

// A digit is never the second byte of a GBK character, so a byte-wise search is right here.
size_t QQListFile::FindEntry(std::string_view digits, size_t from) const {
  // A plain find would stop at every digit that equals the first.
  const std::boyer_moore_horspool_searcher searcher(digits.begin(), digits.end());
  for (size_t at = from;; ++at) {
    at = std::search(text_.data() + at, text_.data() + text_.size(), searcher) - text_.data();
    if (at == text_.size()) return kNotFound;
    if ((at == 0 || !IsDigit(text_[at - 1])) && !IsDigit(text_[at + digits.size()])) return at;
  }
}

}  // namespace suiming
