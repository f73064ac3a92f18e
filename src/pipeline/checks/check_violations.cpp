#include "pipeline/checks/check_violations.h"

#include <array>

#include "pipeline/checks/stages.h"
#include "pipeline/white_lists.h"
#include "settings/black_white_list_files.h"

namespace suiming {
namespace {

Verdict SpareWhiteListed(const Inspection& inspection) {
  const bool listed = IsWhiteListed(inspection.settings, inspection.sender, lists::kSkipChecks,
                                    lists::kGlobalSkipChecks);
  return listed ? Verdict::kSpared : Verdict::kNothingFound;
}

// The order is behaviour: the first stage that acts, or spares the message, ends the checks.
constexpr std::array kStages = {
    SpareWhiteListed, CheckCard,  CheckSpecialContent, CheckCharacters,   CheckRepeat,
    CheckFlood,       CheckLines, CheckPictures,       RestoreFlashPhoto, CheckKeywords,
};

}  // namespace

bool CheckViolations(Group& group, const GroupMessageEvent& message) {
  const Inspection inspection{group, group.settings, message, message.senderQQ,
                              ScanContent(message.content)};
  for (const auto stage : kStages) {
    const Verdict verdict = stage(inspection);
    if (verdict != Verdict::kNothingFound) return verdict == Verdict::kActed;
  }
  return false;
}

}  // namespace suiming
