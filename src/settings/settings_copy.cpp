#include "settings/settings_copy.h"

#include <array>
#include <optional>
#include <vector>

#include "settings/black_white_list_files.h"
#include "settings/command_config_file.h"
#include "settings/invitation_file.h"
#include "settings/join_config_file.h"
#include "settings/keyword_file.h"
#include "settings/menu_file.h"
#include "settings/notice_config_file.h"
#include "settings/qa_file.h"
#include "settings/sign_in_file.h"
#include "settings/violation_config_file.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

// One without a key stands for its whole section.
constexpr auto kParts = std::to_array<Setting>({
    {join::kOptions},
    {notice::kOptions},
    {invitation::kOptions},
    {violation::kOptions},
    {keyword::kRules.section},
    {keyword::kDefaults},
    {menu::kEntries.section},
    menu::kEnabled,
    {command_config::kLevels},
    {command_config::kTriggers},
    {qa::kGroupList.entries.section},
    qa::kGroupList.delay,
    {sign_in::kOptions},
    {lists::kOptions},
    {violation::kRecallOptions},
    {violation::kReceivers},
});

// A single key goes when the source holds it, even empty: the target's own value is then replaced.
// One that the source lacks is left as the target has it.
std::vector<IniEntry> EntriesOf(Settings& source, const Setting& part) {
  if (part.key.empty()) return source.Entries(part.section);
  const std::optional<std::string_view> value =
      source.Read(part.section.file).Find(part.section.name, part.key);
  if (!value) return {};
  return {{part.key, *value}};
}

// Outer blanks and quotes survive only inside a pair of quotes, as they stood in the source.
std::string AsStored(std::string_view value) {
  return AsReadBack(value) == value ? std::string(value) : Concat('"', value, '"');
}

}  // namespace

CopyResult CopyGroupSettings(Settings& source, Settings& target) {
  struct Part {
    const Setting& setting;
    std::vector<IniEntry> entries;
  };
  std::vector<Part> found;
  bool anything = false;
  bool unread = false;  // Every file that cannot be read is asked for, so that the log names each.
  for (const Setting& part : kParts) {
    const bool readable = source.IsReadable(part.section.file);
    unread |= !target.IsReadable(part.section.file) || !readable;
    if (unread) continue;
    std::vector<IniEntry> entries = EntriesOf(source, part);
    if (entries.empty()) continue;
    anything = true;
    found.push_back({part, std::move(entries)});
  }
  if (unread) return CopyResult::kNotRead;
  // As for a group number typed wrong, which is no success to confirm.
  if (!anything) return CopyResult::kNothingFound;

  bool saved = true;
  for (const Part& part : found) {
    const Section& section = part.setting.section;
    saved &= target.Edit(section.file, [&](IniFile& ini) {
      for (const auto& [key, value] : part.entries) ini.Set(section.name, key, AsStored(value));
    });
  }
  return saved ? CopyResult::kCopied : CopyResult::kNotSaved;
}

}  // namespace suiming
