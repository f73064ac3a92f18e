#include "toolkit/regex_object.h"

#include "toolkit/text.h"

namespace suiming {
namespace {

// What "$" followed by `sign` stands for; nothing when it is plain text.
std::optional<std::string_view> Reference(char sign, const RegexMatch& match) {
  if (sign == '$') return "$";
  if (sign == '&') return match[0];
  if (sign >= '1' && sign <= '9' && sign - '0' < std::ssize(match)) return match[sign - '0'];
  return std::nullopt;
}

// No character's second byte is "$", so bytes can be walked here.
std::string Expand(std::string_view replacement, const RegexMatch& match) {
  std::string text;
  while (!replacement.empty()) {
    const bool marked = replacement.size() > 1 && replacement[0] == '$';
    const auto value = marked ? Reference(replacement[1], match) : std::nullopt;
    text += value.value_or(replacement.substr(0, 1));
    replacement.remove_prefix(value ? 2 : 1);
  }
  return text;
}

}  // namespace

bool RegexObject::Execute(std::string_view pattern, std::string_view subject, Options options) {
  pattern_ = options.quoteMarker ? ReplaceAll(pattern, "#引号", "\"") : std::string(pattern);
  subject_ = std::make_shared<const std::string>(subject);
  const Regex regex(pattern_, {.mode = options.caseSensitive ? Case::kExact : Case::kIgnore,
                               .multiline = options.multiline});
  auto matches = regex.Search(*subject_, options.global ? SIZE_MAX : 1);
  matches_.clear();
  if (matches) matches_.swap(*matches);
  return matches.has_value();
}

int32_t RegexObject::SubMatchCount() const {
  return matches_.empty() ? 0 : static_cast<int32_t>(matches_.front().size() - 1);
}

std::string RegexObject::SubMatchText(int32_t match, int32_t group) const {
  return group < 1 ? std::string() : std::string(Part(match, group));
}

std::string RegexObject::Replace(std::string_view replacement) const {
  if (!subject_) return {};
  std::string result;
  size_t copied = 0;
  for (const RegexMatch& match : matches_) {
    const size_t start = match[0].data() - subject_->data();
    result.append(*subject_, copied, start - copied).append(Expand(replacement, match));
    copied = start + match[0].size();
  }
  return result.append(*subject_, copied);
}

std::string_view RegexObject::Part(int32_t match, size_t group) const {
  if (match < 1 || match > MatchCount() || group >= matches_[match - 1].size()) return {};
  return matches_[match - 1][group];
}

}  // namespace suiming
