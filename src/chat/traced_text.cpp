#include "chat/traced_text.h"

#include <algorithm>
#include <array>

namespace suiming {
namespace {

constexpr std::array<std::string_view, 3> kFileCodes = {
    "[picFile,path=", "[flashPicFile,path=", "[AudioFile,path="};

constexpr char kTrusted = 't';
constexpr char kMember = 'm';

}  // namespace

TracedText::TracedText(const Value& value)
    : text_(value.Text()), origins_(text_.size(), value.IsFromMember() ? kMember : kTrusted) {}

void TracedText::Replace(const Variable& variable, Case mode) {
  size_t found = Find(text_, variable.name, 0, mode);
  if (found == kNotFound || variable.name.empty()) return;

  const TracedText value(variable.value);
  TracedText result("");
  size_t copied = 0;
  for (; found != kNotFound; found = Find(text_, variable.name, copied, mode)) {
    result.Append(*this, copied, found - copied);
    result.Append(value);
    copied = found + variable.name.size();
  }
  result.Append(*this, copied);
  *this = std::move(result);
}

void TracedText::Append(const TracedText& other, size_t offset, size_t size) {
  text_.append(other.text_, offset, size);
  origins_.append(other.origins_, offset, size);
}

// Byte by byte, since the host may not read by characters.
std::string TracedText::Disarmed() const {
  std::string text;
  for (size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '[' && BeginsMembersFileCode(i)) {
      text += kEscapedOpening;
    } else {
      text += text_[i];
    }
  }
  return text;
}

bool TracedText::BeginsMembersFileCode(size_t offset) const {
  return std::ranges::any_of(kFileCodes, [&](std::string_view code) {
    return text_.compare(offset, code.size(), code) == 0 &&
           origins_.substr(offset, code.size()).find(kMember) != kNotFound;
  });
}

}  // namespace suiming
