#include "pipeline/checks/check_violations.h"

#include <array>

#include "chat/command.h"
#include "pipeline/checks/stages.h"
#include "pipeline/white_lists.h"
#include "settings/black_white_list_files.h"

namespace suiming {
namespace {

// A member who may be on a list that cannot be read is spared too: no check may punish him.
Verdict SpareWhiteListed(const Inspection& inspection) {
  switch (FindOnWhiteLists(inspection.settings, inspection.sender, lists::kSkipChecks,
                           lists::kGlobalSkipChecks)) {
    case WhiteListing::kNotListed: return Verdict::kNothingFound;
    case WhiteListing::kListed: return Verdict::kSpared;
    case WhiteListing::kUnknown: break;
  }
  LogFailedRead(inspection.group);
  return Verdict::kSpared;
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
