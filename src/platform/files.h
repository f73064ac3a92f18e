#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace suiming {

// A file's or folder's name, with "\" or "/" between its parts on every platform. It is kept in
// UTF-16 because the host may be installed under a name that GBK cannot spell.
class Path {
 public:
  Path() = default;
  explicit Path(std::u16string text) : text_(std::move(text)) {}
  explicit Path(std::string_view gbk) : text_(ToUtf16(gbk)) {}

  // Appends text as it is, with no separator.
  Path operator+(std::string_view gbk) const { return Path(text_ + ToUtf16(gbk)); }

  // Everything up to and with the last separator; empty when there is none.
  Path Folder() const { return Path(text_.substr(0, text_.find_last_of(u"\\/") + 1)); }

  const std::u16string& Utf16() const { return text_; }
  std::string Text() const { return FromUtf16(text_); }

  bool operator==(const Path&) const = default;

 private:
  std::u16string text_;
};

// Resolves a path against the current directory, which the empty path stands for.
Path AbsolutePath(const Path& path);

enum class ReadStatus { kRead, kMissing, kFailed };

struct FileContent {
  ReadStatus status = ReadStatus::kFailed;
  std::string bytes;  // Empty unless the whole file was read.
};

// Whether a write waits until the bytes would survive a power cut.
enum class Flush : bool { kNo, kYes };

// The system's files. What touches them is virtual so that a test can make it fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Reuses the memory of `bytes`, whose content means nothing unless the file was read.
  virtual ReadStatus ReadInto(const Path& path, std::string& bytes);

  FileContent Read(const Path& path) {
    std::string bytes;
    const ReadStatus status = ReadInto(path, bytes);
    return {status, status == ReadStatus::kRead ? std::move(bytes) : std::string()};
  }

  // Creates or overwrites the file, in a folder that exists.
  [[nodiscard]] virtual bool Write(const Path& path, std::string_view bytes, Flush flush);

  // Puts `from` in the place of `to` in one step.
  [[nodiscard]] virtual bool Rename(const Path& from, const Path& to);

  virtual void Remove(const Path& path);

  // Creates the folder and those above it. True when it exists afterwards.
  virtual bool CreateFolders(const Path& folder);

  virtual bool IsFile(const Path& path);
};

}  // namespace suiming
