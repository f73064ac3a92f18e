#include "pipeline/checks/penalty.h"

#include "chat/command.h"
#include "events/departures.h"
#include "events/violation_report.h"
#include "events/warnings.h"

namespace suiming {
namespace {

// The reply is filled last, but what it shows of the member is fetched while he is still there.
void FetchValues(std::string_view text, Variables& variables) {
  for (auto& [name, value] : variables) {
    if (!Contains(text, name)) continue;
    value = value.IsFromMember() ? FromMember(value.Text()) : Value(value.Text());
  }
}

// `kicked` holds the result of the action's own kick, if it had one: there is never a second. A
// count that is not known, or not stored, is not told.
std::optional<int64_t> WarningStep(const Inspection& inspection, std::optional<bool> kicked) {
  Settings& settings = inspection.settings;
  const QQ sender = inspection.sender;
  const std::optional<std::string> limit = settings.TryGet(violation::kWarningLimit);
  if (!limit) {
    LogFailedRead(inspection.group);
    return std::nullopt;
  }
  if (limit->empty()) {
    return int64_t{settings.GetInt32({violation::kWarningCounts, std::to_string(sender)})} + 1;
  }

  const Warning warning = AddWarning(settings, sender);
  if (!warning.saved) {
    LogFailedSave(inspection.group);
    return std::nullopt;
  }
  if (!warning.reachesLimit) return warning.count;
  if (!kicked) kicked = KickAndRecord(inspection.group, sender);
  if (!*kicked) return warning.count;
  if (!CloseWarnings(inspection.group, sender, warning.count)) LogFailedSave(inspection.group);
  return std::nullopt;
}

}  // namespace

bool IsExempt(const Inspection& inspection) {
  Group& group = inspection.group;
  if (!group.MayBeManagement(inspection.sender)) return false;
  if (!group.IsManagement(inspection.sender)) LogFailedRead(group);
  return true;
}

Verdict Punish(const Inspection& inspection, Violation violation) {
  if (IsExempt(inspection)) return Verdict::kSpared;

  Settings& settings = inspection.settings;
  const std::string action = settings.Get(violation.check.action);
  const std::string text = settings.Get(violation.check.reply);
  FetchValues(text, violation.variables);
  ViolationNotice(inspection, violation::kViolationReport, violation.subject, action,
                  violation.kind, violation.evidence);

  const std::chrono::minutes mute(settings.GetInt32(violation.check.muteMinutes));
  if (const std::optional<int64_t> warnings = ViolationActions(inspection, action, mute)) {
    violation.variables.push_back({"[警告次数]", *warnings});
    violation.variables.push_back({"[操作]", action});
    const std::string reply = Fill(text, violation.variables, violation.mode);
    if (!reply.empty()) inspection.group.Say(reply);
  }
  return Verdict::kActed;
}

Variables SpeakerVariables(const Inspection& inspection, Variable own) {
  return {{"[at发言QQ]", Mention(inspection.sender)},
          std::move(own),
          {"[昵称]", inspection.group.NicknameOf(inspection.sender)},
          LineBreakVariable(),
          {"[头像]", inspection.group.AvatarOf(inspection.sender)}};
}

std::optional<int64_t> ViolationActions(const Inspection& inspection, std::string_view action,
                                        std::chrono::minutes mute) {
  std::optional<bool> kicked;
  if (Contains(action, violation::kKick)) {
    kicked = KickAndRecord(inspection.group, inspection.sender);
  }
  if (Contains(action, violation::kRecall)) Recall(inspection);
  if (Contains(action, violation::kMute)) inspection.group.Mute(inspection.sender, mute);
  if (Contains(action, violation::kWarn)) return WarningStep(inspection, kicked);
  return 0;
}

void Recall(const Inspection& inspection) {
  const Group& group = inspection.group;
  group.host.RecallGroupMessage(group.robot, group.number, inspection.message.messageRandom,
                                inspection.message.messageReq);
}

void ViolationNotice(const Inspection& inspection, const violation::Report& report,
                     std::string_view subject, std::string_view action, std::string_view kind,
                     std::string_view evidence) {
  Group& group = inspection.group;
  SendReport(
      group, report,
      Concat("群", group.number, "发现", subject, "\r\n违规QQ：", inspection.sender, "\r\n已执行：",
             action, "\r\n违规类型：", kind, "\r\n", subject, "：", evidence));
}

}  // namespace suiming
