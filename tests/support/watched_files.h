#pragma once

#include <functional>
#include <utility>

#include "platform/files.h"

namespace suiming {

enum class FileOperation { kRead, kWrite, kRename };

// Real files, whose operations a test can see and make fail. No write waits for the disk: no test
// cuts the power.
class WatchedFiles final : public FileSystem {
 public:
  // Called before each operation, which fails unless it returns true.
  using Watcher = std::function<bool(FileOperation, const Path&)>;

  // Only while no other thread uses the files.
  void Watch(Watcher watcher) { watcher_ = std::move(watcher); }

  ReadStatus ReadInto(const Path& path, std::string& bytes) override {
    if (!Allows(FileOperation::kRead, path)) return ReadStatus::kFailed;
    return FileSystem::ReadInto(path, bytes);
  }

  // One that fails gets half way, as on a full disk.
  bool Write(const Path& path, std::string_view bytes, Flush) override {
    const bool allowed = Allows(FileOperation::kWrite, path);
    if (!allowed) bytes.remove_suffix(bytes.size() / 2);
    return FileSystem::Write(path, bytes, Flush::kNo) && allowed;
  }

  bool Rename(const Path& from, const Path& to) override {
    return Allows(FileOperation::kRename, to) && FileSystem::Rename(from, to);
  }

 private:
  bool Allows(FileOperation operation, const Path& path) const {
    return !watcher_ || watcher_(operation, path);
  }

  Watcher watcher_;
};

}  // namespace suiming
