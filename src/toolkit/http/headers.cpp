#include "toolkit/http/headers.h"

#include "toolkit/text.h"

namespace suiming {
namespace {

// Byte-wise, unlike Split: a server's text need not be GBK, and its last byte must not take the CR
// for the second half of a character.
std::vector<std::string_view> Lines(std::string_view block) {
  std::vector<std::string_view> lines;
  while (!block.empty()) {
    lines.push_back(block.substr(0, block.find(kLineBreak)));
    block.remove_prefix(std::min(lines.back().size() + kLineBreak.size(), block.size()));
  }
  return lines;
}

}  // namespace

std::string CapitaliseFirst(std::string_view text) {
  std::string result(text);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') result[0] -= 'a' - 'A';
  return result;
}

std::string NormaliseHeaderNames(std::string_view block) {
  std::vector<std::string> lines;
  for (const std::string_view line : Lines(block)) {
    const size_t colon = Find(line, ":");
    if (colon == kNotFound) continue;
    std::vector<std::string> words;
    for (const std::string_view word : Split(line.substr(0, colon), "-")) {
      words.push_back(CapitaliseFirst(word));
    }
    const std::string name = Join(words, "-");
    lines.push_back(Concat(name, line.substr(name.size())));
  }
  return Join(lines, kLineBreak);
}

std::string_view HeaderLineName(std::string_view line) {
  const size_t colon = Find(line, ":");
  return colon == kNotFound ? std::string_view() : TrimSpaces(line.substr(0, colon));
}

std::string_view HeaderLineValue(std::string_view line) {
  const size_t colon = Find(line, ":");
  return colon == kNotFound ? std::string_view() : TrimSpaces(line.substr(colon + 1));
}

std::vector<std::string_view> HeaderValues(std::string_view block, std::string_view name) {
  std::vector<std::string_view> values;
  for (const std::string_view line : Lines(block)) {
    if (EqualsIgnoringCase(HeaderLineName(line), name)) values.push_back(HeaderLineValue(line));
  }
  return values;
}

}  // namespace suiming
