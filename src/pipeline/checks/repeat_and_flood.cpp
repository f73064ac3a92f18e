#include "pipeline/checks/penalty.h"
#include "pipeline/checks/stages.h"
#include "toolkit/date_time.h"

namespace suiming {
namespace {

// Both checks count a member's run of messages: of equal texts, or within one time window.
struct Run {
  Section marks;  // What a run is known by: its text, or its start.
  Section counts;
  std::string newMark;
  std::function<bool(std::string_view mark)> isContinued;
  int32_t limit;
};

// Counts the message, unless it would reach the limit: that count is returned instead. The first
// message of a run never does.
std::optional<int64_t> CountInRun(const Inspection& inspection, const Run& run) {
  const std::string sender = std::to_string(inspection.sender);
  std::optional<int64_t> reached;
  BestEffort(inspection.settings.Edit(violation::kFile, [&](IniFile& ini) {
    if (!run.isContinued(ini.Get(run.marks.name, sender))) {
      ini.Set(run.marks.name, sender, run.newMark);
      ini.Set(run.counts.name, sender, "1");
      return;
    }
    const int64_t count = int64_t{ToInt32(ini.Get(run.counts.name, sender))} + 1;
    if (count < run.limit) {
      ini.Set(run.counts.name, sender, std::to_string(count));
    } else {
      reached = count;
    }
  }));
  return reached;
}

}  // namespace

Verdict CheckRepeat(const Inspection& inspection) {
  Settings& settings = inspection.settings;
  if (!settings.IsOn(violation::kRepeatCheck.enabled)) return Verdict::kNothingFound;

  const std::string text = StoreEachLineBreakByte(inspection.message.content);
  const Run run{.marks = violation::kLastTexts,
                .counts = violation::kRepeatCounts,
                .newMark = text,
                .isContinued = [&](std::string_view last) { return last == AsReadBack(text); },
                .limit = settings.GetInt32(violation::kRepeatCheck.limit)};
  if (run.isContinued(settings.Get(run.marks, std::to_string(inspection.sender))) &&
      IsExempt(inspection)) {
    return Verdict::kSpared;
  }

  const std::optional<int64_t> count = CountInRun(inspection, run);
  if (!count) return Verdict::kNothingFound;
  return Punish(inspection, {.check = violation::kRepeatCheck,
                             .kind = Concat("重复发言\r\n重复次数：", *count),
                             .evidence = inspection.message.content,
                             .variables = SpeakerVariables(inspection, {"[重复数]", run.limit}),
                             .mode = Case::kIgnore});
}

Verdict CheckFlood(const Inspection& inspection) {
  Settings& settings = inspection.settings;
  if (!settings.IsOn(violation::kFloodCheck.enabled)) return Verdict::kNothingFound;

  const std::chrono::seconds length(settings.GetInt32(violation::kFloodSeconds));
  const auto isOpen = [&](std::string_view storedStart) {
    // Read inside the transaction, so that only a clock set back is behind a stored start.
    const LocalTime now = inspection.group.context.clock.Now();
    const std::optional<LocalTime> start = ParseDateTimeText(storedStart);
    return start && *start <= now && now < *start + length;
  };
  const std::optional<int64_t> count =
      CountInRun(inspection, {.marks = violation::kFloodStarts,
                              .counts = violation::kFloodCounts,
                              .newMark = inspection.group.TimeNow().Text(),
                              .isContinued = isOpen,
                              .limit = settings.GetInt32(violation::kFloodCheck.limit)});
  if (!count) return Verdict::kNothingFound;

  Variables variables = SpeakerVariables(inspection, {"[发言条数]", *count});
  variables.push_back({"[秒数]", length.count()});
  return Punish(inspection, {.check = violation::kFloodCheck,
                             .kind = Concat(length.count(), "秒内发言", *count, "次"),
                             .evidence = inspection.message.content,
                             .variables = std::move(variables),
                             .mode = Case::kIgnore});
}

}  // namespace suiming
