#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pipeline/checks/inspection.h"
#include "settings/violation_config_file.h"

// What the checks have in common once they have found something.
namespace suiming {

// What a check with the usual settings has found.
struct Violation {
  const violation::Check& check;
  std::string_view subject = "违规信息";  // What the report calls the evidence.
  std::string kind;
  std::string_view evidence;
  Variables variables;  // The reply's, which [警告次数] and [操作] follow.
  Case mode = Case::kExact;
};

// Spares the management. For anybody else it reports, carries out the check's action and replies.
Verdict Punish(const Inspection& inspection, Violation violation);

// Whether the sender is of the management, or may be as far as the files that cannot be read tell;
// the host's log is told of those.
bool IsExempt(const Inspection& inspection);

// The pieces of it, for the checks that go their own way.

// [at发言QQ], then `own`, then [昵称], [换行] and [头像].
Variables SpeakerVariables(const Inspection& inspection, Variable own);

// Kicks, recalls, mutes and warns, in this order, as far as `action` holds their words. Returns the
// reply's warning count, or nothing when the warnings' own notice has taken the reply's place, or
// the warning could not be counted: the host's log is then told why.
std::optional<int64_t> ViolationActions(const Inspection& inspection, std::string_view action,
                                        std::chrono::minutes mute);

void Recall(const Inspection& inspection);

// Tells the report's receiver, if it is switched on.
void ViolationNotice(const Inspection& inspection, const violation::Report& report,
                     std::string_view subject, std::string_view action, std::string_view kind,
                     std::string_view evidence);

}  // namespace suiming
