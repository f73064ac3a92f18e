#pragma once

#include <array>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/files.h"
#include "settings/buffer_pool.h"
#include "settings/ini_file.h"

namespace suiming {

// The files under the data directory, by their names relative to it. Safe to use from any thread.
//
// Every read goes to the disk, so an edit made by hand is seen at once; only the parsing is saved
// when the bytes are the same as before. A missing file reads as empty. One that exists and cannot
// be read gives nothing, and is never overwritten.
//
// An edit is a transaction: under the file's lock it is read, changed and replaced in one step,
// with its folder created when that is missing. The change must be quick, and must call neither the
// host nor the store. A change that changes nothing writes nothing.
class Store {
 public:
  // `directory` ends with a separator.
  Store(FileSystem& files, Path directory) : files_(files), directory_(std::move(directory)) {}

  std::optional<IniFile> Read(const std::string& name);

  // Returns the file as it now is on disk; nothing when the change could not be stored.
  [[nodiscard]] std::optional<IniFile> Edit(const std::string& name, Flush flush,
                                            const std::function<void(IniFile&)>& change);

  std::optional<std::string> ReadText(const std::string& name);
  [[nodiscard]] bool EditText(const std::string& name,
                              const std::function<void(std::string&)>& change);

  bool CreateFolder(std::string_view name) { return files_.CreateFolders(PathOf(name)); }

  Path PathOf(std::string_view name) const { return directory_ + name; }

 private:
  // The files parsed last, up to a total size: the host is a 32-bit process.
  class Cache {
   public:
    std::optional<IniFile> Find(const std::string& name);
    void Keep(const std::string& name, const IniFile& file, size_t size);

   private:
    struct Entry {
      std::string name;
      IniFile file;
      size_t size;
    };

    std::mutex mutex_;
    std::list<Entry> byUse_;  // The latest first.
    std::unordered_map<std::string, std::list<Entry>::iterator> byName_;
    size_t totalSize_ = 0;
  };

  // A file's text, in a borrowed buffer. Notepad may have saved it as UTF-16, and it is then
  // written back so.
  struct Text {
    explicit Text(BufferPool& lender) : lender(lender), gbk(lender.Take()) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { lender.GiveBack(std::move(gbk)); }

    BufferPool& lender;
    std::string gbk;
    bool storedAsUtf16 = false;
  };

  std::mutex& LockOf(const std::string& name);
  bool Load(const std::string& name, Text& text);
  bool Save(const std::string& name, const Text& text, Flush flush);
  IniFile Parse(const std::string& name, std::string_view text);

  FileSystem& files_;
  const Path directory_;
  std::array<std::mutex, 127> locks_;
  BufferPool buffers_;
  Cache cache_;
};

}  // namespace suiming
