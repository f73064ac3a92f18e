#include "platform/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/posix/native_path.h"

namespace suiming {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File Open(const Path& path, const char* mode) {
  return {std::fopen(Native(path).c_str(), mode), std::fclose};
}

}  // namespace

Path AbsolutePath(const Path& path) {
  const std::filesystem::path absolute = std::filesystem::current_path() / Native(path);
  return Path(ToUtf16(absolute.lexically_normal().native(), CodePage::kUtf8));
}

ReadStatus FileSystem::ReadInto(const Path& path, std::string& bytes) {
  const File file = Open(path, "rb");
  if (!file)
    return errno == ENOENT || errno == ENOTDIR ? ReadStatus::kMissing : ReadStatus::kFailed;
  bytes.clear();
  std::array<char, 16384> piece;
  while (const size_t size = std::fread(piece.data(), 1, piece.size(), file.get())) {
    bytes.append(piece.data(), size);
  }
  return std::ferror(file.get()) ? ReadStatus::kFailed : ReadStatus::kRead;
}

bool FileSystem::Write(const Path& path, std::string_view bytes, Flush flush) {
  const File file = Open(path, "wb");
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && (flush == Flush::kNo || fsync(fileno(file.get())) == 0);
}

bool FileSystem::Rename(const Path& from, const Path& to) {
  return std::rename(Native(from).c_str(), Native(to).c_str()) == 0;
}

void FileSystem::Remove(const Path& path) { unlink(Native(path).c_str()); }

bool FileSystem::CreateFolders(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(Native(folder), error);
  return std::filesystem::is_directory(Native(folder), error);
}

bool FileSystem::IsFile(const Path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(Native(path), error);
}

}  // namespace suiming
