#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace suiming {

// A message without the codes whose numbers and addresses its sender never typed.
struct ScannedContent {
  std::string scanText;  // Pictures are gone, a mention is "[at]" and a reply "[回复信息]".
  std::vector<std::string> pictures;  // Their codes, each once.
  bool hasMention = false;
  bool isReply = false;
};

ScannedContent ScanContent(std::string_view content);

}  // namespace suiming
