#include "pipeline/checks/scanned_content.h"

#include <optional>

#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::string_view kReplyOpening = "[Reply,Content=";

// Replaces the first code that begins so, and every copy of it. Returns the code, or nothing when
// there is none or it is never closed.
std::optional<std::string> ReplaceCode(std::string& text, std::string_view opening,
                                       std::string_view replacement) {
  const size_t begin = Find(text, opening);
  const size_t last = begin == kNotFound ? kNotFound : Find(text, "]", begin);
  if (last == kNotFound) return std::nullopt;
  std::string code = text.substr(begin, last + 1 - begin);
  text = ReplaceAll(text, code, replacement);
  return code;
}

}  // namespace

ScannedContent ScanContent(std::string_view content) {
  ScannedContent scan{.scanText = std::string(content)};
  std::string& text = scan.scanText;
  while (auto picture = ReplaceCode(text, "[pic,hash=", "")) {
    scan.pictures.push_back(std::move(*picture));
  }
  while (ReplaceCode(text, "[@", "[at]")) scan.hasMention = true;
  scan.isReply =
      Contains(text, kReplyOpening) && Contains(text, "Random=") && Contains(text, "SendTime=");
  if (scan.isReply) ReplaceCode(text, kReplyOpening, "[回复信息]");
  return scan;
}

}  // namespace suiming
