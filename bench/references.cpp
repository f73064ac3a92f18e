#include "bench/references.h"

#include <windows.h>

#include <array>
#include <stdexcept>

#include "bench/sample_group.h"
#include "platform/win32/handle.h"
#include "platform/win32/wide.h"
#include "settings/black_white_list_files.h"
#include "settings/command_config_file.h"
#include "settings/group_switch_file.h"
#include "settings/keyword_file.h"
#include "settings/menu_file.h"
#include "settings/message_log_file.h"
#include "settings/pending_verification_file.h"
#include "settings/qa_file.h"
#include "settings/sign_in_file.h"
#include "settings/statistics_file.h"
#include "settings/violation_config_file.h"

namespace suiming::bench {
namespace {

// One setting of each of the nine files.
constexpr auto kSettings = std::to_array<Setting>({
    {{group_switch::kFile, "100000"}, "200001"},
    command_config::kRefuseAloud,
    {pending_verification::kSecondsLeft, "100005"},
    lists::kKickSpeakers,
    sign_in::kEnabled,
    qa::kGroupList.delay,
    menu::kEnabled,
    violation::kTextCheck.enabled,
    keyword::kNewRuleAction,
});

constexpr size_t kPerValueReads = 330;
constexpr size_t kLargestFile = 2 << 20;

void Require(bool done) {
  if (!done) throw std::runtime_error(Concat("a reference failed: error ", GetLastError()));
}

std::wstring PathOf(const Store& store, const Settings& settings, const DataFile& file) {
  return Wide(store.PathOf(settings.NameOf(file)).Utf16());
}

Handle Open(const std::wstring& path, DWORD access, DWORD disposition) {
  return Own(CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
}

void Write(const std::wstring& path, std::string_view bytes) {
  DWORD written = 0;
  Require(WriteFile(Open(path, GENERIC_WRITE, CREATE_ALWAYS).get(), bytes.data(), bytes.size(),
                    &written, nullptr));
}

}  // namespace

Floor::Floor(const Store& store, Settings settings) : buffer_(kLargestFile, '\0') {
  for (const Setting& setting : kSettings) {
    settingsFiles_.push_back(PathOf(store, settings, setting.section.file));
  }
  if (settings.IsOn(lists::kKickSpeakers)) {
    settingsFiles_.push_back(PathOf(store, settings, lists::kBlackListFile.file));
  }
  records_ = {PathOf(store, settings, message_log::kFile),
              PathOf(store, settings, statistics::kFile)};
}

void Floor::Run() {
  for (const std::wstring& path : settingsFiles_) Read(path);
  for (const std::wstring& path : records_) {
    const std::wstring temporary = path + L".tmp";
    Write(temporary, Read(path));
    Require(MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING));
  }
}

std::string_view Floor::Read(const std::wstring& path) {
  DWORD size = 0;
  Require(ReadFile(Open(path, GENERIC_READ, OPEN_EXISTING).get(), buffer_.data(), buffer_.size(),
                   &size, nullptr));
  return {buffer_.data(), size};
}

PerValue::PerValue(const Store& store, Settings settings) {
  const auto place = [&](const Setting& setting) {
    return Place{PathOf(store, settings, setting.section.file), Wide(setting.section.name),
                 Wide(setting.key)};
  };
  const std::string speaker = std::to_string(Speaker(0));
  for (const std::string_view list : {message_log::kGroupList, std::string_view(speaker)}) {
    const Section entries{message_log::kFile, list};
    const Place lastGiven = place({message_log::kLastGiven, list});
    const Place lastRemoved = place({message_log::kLastRemoved, list});
    reads_.insert(reads_.end(), {lastGiven, lastRemoved});
    writes_.insert(writes_.end(),
                   {lastGiven, lastRemoved, place({entries, "1"}), place({entries, "2"})});
  }
  const LocalTime today = SystemClock().Now();
  for (const Place& count :
       {place({{statistics::kFile, statistics::SpeakerSection(today)}, speaker}),
        place({{statistics::kFile, statistics::TotalsSection(today)}, statistics::kMessagesKey})}) {
    reads_.push_back(count);
    writes_.push_back(count);
  }
  for (const Setting& setting : kSettings) reads_.push_back(place(setting));

  const std::vector<IniEntry> triggers = settings.Entries(command_config::kTriggers);
  for (size_t i = 0; reads_.size() < kPerValueReads; ++i) {
    reads_.push_back(place({command_config::kTriggers, triggers.at(i % triggers.size()).key}));
  }
}

void PerValue::Run() {
  std::array<wchar_t, 10'240> value;
  for (const auto& [path, section, key] : reads_) {
    GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", value.data(), value.size(),
                             path.c_str());
  }
  // A value that is already stored would not be written.
  const std::wstring count = std::to_wstring(++runs_);
  for (const auto& [path, section, key] : writes_) {
    Require(WritePrivateProfileStringW(section.c_str(), key.c_str(), count.c_str(), path.c_str()));
  }
}

}  // namespace suiming::bench
