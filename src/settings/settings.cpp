#include "settings/settings.h"

#include <algorithm>
#include <utility>

#include "settings/store.h"
#include "toolkit/text.h"

namespace suiming {

const IniFile& Settings::Read(const DataFile& file) {
  if (const IniFile* known = Remembered(file)) return *known;
  std::optional<IniFile> content = store_.Read(NameOf(file));
  if (!content) {
    NoteFailure(file);
    unreadable_.push_back(file);
  }
  return read_.emplace_front(file, std::move(content).value_or(IniFile())).second;
}

bool Settings::IsReadable(const DataFile& file) {
  if (IsKnown(file)) return true;
  NoteUnread(file);
  return false;
}

bool Settings::IsKnown(const DataFile& file) {
  Read(file);
  return std::ranges::find(unreadable_, file) == unreadable_.end();
}

std::string Settings::Get(const Section& section, std::string_view key) {
  return std::string(Read(section.file).Get(section.name, key));
}

std::string Settings::GetOr(const Setting& setting, std::string_view whenEmpty) {
  std::string value = Get(setting);
  if (value.empty()) value = whenEmpty;
  return value;
}

int32_t Settings::GetInt32(const Setting& setting) { return ToInt32(Get(setting)); }

int64_t Settings::GetInt64(const Setting& setting) { return ToInt64(Get(setting)); }

std::vector<IniEntry> Settings::Entries(const Section& section) {
  return Read(section.file).Entries(section.name);
}

std::optional<std::string> Settings::TryGet(const Setting& setting) {
  if (!IsReadable(setting.section.file)) return std::nullopt;
  return Get(setting);
}

std::optional<bool> Settings::TryIsOn(const Setting& setting) {
  if (!IsReadable(setting.section.file)) return std::nullopt;
  return IsOn(setting);
}

std::optional<std::vector<IniEntry>> Settings::TryEntries(const Section& section) {
  if (!IsReadable(section.file)) return std::nullopt;
  return Entries(section);
}

std::optional<bool> Settings::SwitchedListHolds(const Setting& enabled, const ListFile& list,
                                                QQ member) {
  // Only a file that leaves the answer open is kept for the log.
  const bool switchKnown = IsKnown(enabled.section.file);
  if (switchKnown && !IsOn(enabled)) return false;
  const std::optional<QQListFile> read = LoadList(list);
  if (read && !read->Contains(member)) return false;
  if (!switchKnown) NoteUnread(enabled.section.file);
  if (!read) NoteUnread(list.file);
  return read && switchKnown ? std::optional(true) : std::nullopt;
}

bool Settings::Edit(const DataFile& file, const std::function<void(IniFile&)>& change) {
  std::optional<IniFile> content = store_.Edit(NameOf(file), file.flush, change);
  if (!content) {
    NoteFailure(file);
  } else if (IniFile* known = Remembered(file)) {
    *known = std::move(*content);
    unreadable_.remove(file);
  } else {
    read_.emplace_front(file, std::move(*content));
  }
  return content.has_value();
}

bool Settings::Set(const Section& section, std::string_view key, std::string_view value) {
  bool accepted = false;
  return Edit(section.file, [&](IniFile& ini) { accepted = ini.Set(section.name, key, value); }) &&
         accepted;
}

QQListFile Settings::ReadList(const ListFile& list) {
  return LoadList(list).value_or(QQListFile());
}

std::optional<QQListFile> Settings::TryReadList(const ListFile& list) {
  std::optional<QQListFile> read = LoadList(list);
  if (!read) NoteUnread(list.file);
  return read;
}

std::optional<QQListFile> Settings::LoadList(const ListFile& list) {
  std::optional<std::string> text = store_.ReadText(NameOf(list.file));
  if (!text) {
    NoteFailure(list.file);
    return std::nullopt;
  }
  return QQListFile(std::move(*text));
}

bool Settings::EditList(const ListFile& list, const std::function<void(QQListFile&)>& change) {
  const bool written = store_.EditText(NameOf(list.file), [&](std::string& text) {
    QQListFile content(std::move(text));
    change(content);
    text = content.Text();
  });
  if (!written) NoteFailure(list.file);
  return written;
}

std::string Settings::NameOf(const DataFile& file) const {
  if (file.scope == Scope::kGlobal) return Concat(file.folder, '\\', file.name);
  if (file.scope == Scope::kRobot) return Concat(robot_, '\\', file.folder, '\\', file.name);
  return Concat(robot_, '\\', file.folder, '\\', group_, file.name);
}

IniFile* Settings::Remembered(const DataFile& file) {
  for (auto& [known, content] : read_) {
    if (known == file) return &content;
  }
  return nullptr;
}

void Settings::NoteFailure(const DataFile& file) {
  failedPath_ = store_.PathOf(NameOf(file)).Text();
}

void Settings::NoteUnread(const DataFile& file) {
  NoteFailure(file);
  if (std::ranges::find(unreadPaths_, failedPath_) == unreadPaths_.end()) {
    unreadPaths_.push_back(failedPath_);
    untoldPaths_.push_back(failedPath_);
  }
}

std::vector<std::string> Settings::TakeUnreadPaths() { return std::exchange(untoldPaths_, {}); }

void Settings::ForgetUntoldPaths() {
  for (const std::string& path : TakeUnreadPaths()) std::erase(unreadPaths_, path);
}

}  // namespace suiming
