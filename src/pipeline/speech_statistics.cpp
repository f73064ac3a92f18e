#include "pipeline/speech_statistics.h"

#include "settings/statistics_file.h"

namespace suiming {

void RecordSpeechStatistics(Group& group, QQ sender) {
  const LocalTime today = group.context.clock.Now();
  const std::string totals = statistics::TotalsSection(today);
  const std::string speaker = std::to_string(sender);
  BestEffort(group.settings.Edit(statistics::kFile, [&](IniFile& ini) {
    ini.Add(statistics::SpeakerSection(today), speaker);
    const std::string_view speakers = ini.Get(totals, statistics::kSpeakersKey);
    if (!HasEntry(speakers, "|", speaker)) {
      ini.Set(totals, statistics::kSpeakersKey, Concat(speakers, speaker, "|"));
    }
    ini.Add(totals, statistics::kMessagesKey);
  }));
}

}  // namespace suiming
