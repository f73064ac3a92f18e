#include "settings/store.h"

#include <cstring>

namespace suiming {
namespace {

// Counts the texts. Their indexes, and the old bytes of changed sections, come on top.
constexpr size_t kCacheSize = 12 << 20;
constexpr size_t kCacheEntryOverhead = 256;
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

std::string FromUtf16File(std::string_view bytes) {
  bytes.remove_prefix(kUtf16Mark.size());
  std::u16string text(bytes.size() / 2, u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return FromUtf16(text);
}

std::string ToUtf16File(std::string_view gbk) {
  const std::u16string text = ToUtf16(gbk);
  return std::string(kUtf16Mark)
      .append(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

}  // namespace

std::optional<IniFile> Store::Read(const std::string& name) {
  // Readers take the lock too: Windows does not replace a file that is open.
  const std::scoped_lock lock(LockOf(name));
  Text text(buffers_);
  if (!Load(name, text)) return std::nullopt;
  return Parse(name, text.gbk);
}

std::optional<IniFile> Store::Edit(const std::string& name, Flush flush,
                                   const std::function<void(IniFile&)>& change) {
  const std::scoped_lock lock(LockOf(name));
  Text text(buffers_);
  if (!Load(name, text)) return std::nullopt;

  const IniFile before = Parse(name, text.gbk);
  IniFile after = before;
  change(after);
  if (after.IsCopyOf(before)) return after;

  text.gbk = after.Bytes(std::move(text.gbk));
  // What has no UTF-16 form is stored as the converter's stand-in, and the file is returned as it
  // is on disk.
  if (text.storedAsUtf16) {
    std::string stored = FromUtf16(ToUtf16(text.gbk));
    if (stored != text.gbk) {
      text.gbk = std::move(stored);
      after = IniFile(text.gbk);
    }
  }
  if (!Save(name, text, flush)) return std::nullopt;
  cache_.Keep(name, after, text.gbk.size());
  return after;
}

std::optional<std::string> Store::ReadText(const std::string& name) {
  const std::scoped_lock lock(LockOf(name));
  Text text(buffers_);
  if (!Load(name, text)) return std::nullopt;
  return text.gbk;
}

bool Store::EditText(const std::string& name, const std::function<void(std::string&)>& change) {
  const std::scoped_lock lock(LockOf(name));
  Text text(buffers_);
  if (!Load(name, text)) return false;

  const std::string before = text.gbk;
  change(text.gbk);
  return text.gbk == before || Save(name, text, Flush::kYes);
}

std::mutex& Store::LockOf(const std::string& name) {
  return locks_[std::hash<std::string>()(name) % locks_.size()];
}

bool Store::Load(const std::string& name, Text& text) {
  const ReadStatus status = files_.ReadInto(PathOf(name), text.gbk);
  if (status != ReadStatus::kRead) text.gbk.clear();
  text.storedAsUtf16 = text.gbk.starts_with(kUtf16Mark);
  if (text.storedAsUtf16) text.gbk = FromUtf16File(text.gbk);
  return status != ReadStatus::kFailed;
}

bool Store::Save(const std::string& name, const Text& text, Flush flush) {
  const std::string utf16 = text.storedAsUtf16 ? ToUtf16File(text.gbk) : std::string();
  const std::string& bytes = text.storedAsUtf16 ? utf16 : text.gbk;

  // Always the same name, so that what a crash leaves behind goes with the next write.
  const Path path = PathOf(name);
  const Path temporary = path + ".tmp";
  const auto write = [&] { return files_.Write(temporary, bytes, flush); };
  const bool written = write() || (files_.CreateFolders(path.Folder()) && write());
  if (written && files_.Rename(temporary, path)) return true;
  files_.Remove(temporary);
  return false;
}

IniFile Store::Parse(const std::string& name, std::string_view text) {
  if (text.empty()) return {};
  std::optional<IniFile> known = cache_.Find(name);
  if (known && known->HasBytes(text)) return std::move(*known);
  IniFile file(text);
  cache_.Keep(name, file, text.size());
  return file;
}

std::optional<IniFile> Store::Cache::Find(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  const auto found = byName_.find(name);
  if (found == byName_.end()) return std::nullopt;
  byUse_.splice(byUse_.begin(), byUse_, found->second);
  return found->second->file;
}

void Store::Cache::Keep(const std::string& name, const IniFile& file, size_t size) {
  const std::scoped_lock lock(mutex_);
  const auto drop = [this](std::list<Entry>::iterator entry) {
    totalSize_ -= entry->size;
    byName_.erase(entry->name);
    byUse_.erase(entry);
  };
  if (const auto old = byName_.find(name); old != byName_.end()) drop(old->second);

  byUse_.push_front({name, file, size + kCacheEntryOverhead});
  totalSize_ += byUse_.front().size;
  byName_.emplace(name, byUse_.begin());
  while (totalSize_ > kCacheSize) drop(std::prev(byUse_.end()));
}

}  // namespace suiming
