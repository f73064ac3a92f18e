#include "platform/files.h"

#include <windows.h>

#include "platform/win32/handle.h"
#include "platform/win32/wide.h"

namespace suiming {
namespace {

// Repeats an operation for a moment while another program, such as a virus scanner, holds the file.
template <typename Operation>
bool Patiently(Operation operation) {
  constexpr DWORD kLongestPauseMs = 128;
  for (DWORD pause = 1; !operation(); pause *= 2) {
    const DWORD error = GetLastError();
    const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
    if (!held || pause > kLongestPauseMs) return false;
    Sleep(pause);
  }
  return true;
}

Handle Open(const Path& path, DWORD access, DWORD sharing, DWORD disposition) {
  const std::wstring name = Wide(path.Utf16());
  Handle file;
  Patiently([&] {
    file = Own(CreateFileW(name.c_str(), access, sharing, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    return file != nullptr;
  });
  return file;
}

DWORD Attributes(const Path& path) { return GetFileAttributesW(Wide(path.Utf16()).c_str()); }

bool IsFolder(const Path& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

Path AbsolutePath(const Path& path) {
  const std::wstring name = path.Utf16().empty() ? L"." : Wide(path.Utf16());
  std::wstring full(GetFullPathNameW(name.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(
      GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full.empty() ? path : Path(Utf16(full));
}

ReadStatus FileSystem::ReadInto(const Path& path, std::string& bytes) {
  const Handle file = Open(path, GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
  if (!file) {
    const DWORD error = GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return missing ? ReadStatus::kMissing : ReadStatus::kFailed;
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > MAXLONG) return ReadStatus::kFailed;

  bytes.resize(size.LowPart);
  DWORD got = 0;
  const bool whole =
      ReadFile(file.get(), bytes.data(), size.LowPart, &got, nullptr) && got == size.LowPart;
  return whole ? ReadStatus::kRead : ReadStatus::kFailed;
}

bool FileSystem::Write(const Path& path, std::string_view bytes, Flush flush) {
  const Handle file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
  DWORD written = 0;
  return file &&
         WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size() && (flush == Flush::kNo || FlushFileBuffers(file.get()));
}

bool FileSystem::Rename(const Path& from, const Path& to) {
  const std::wstring source = Wide(from.Utf16());
  const std::wstring target = Wide(to.Utf16());
  return Patiently(
      [&] { return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0; });
}

void FileSystem::Remove(const Path& path) { DeleteFileW(Wide(path.Utf16()).c_str()); }

bool FileSystem::CreateFolders(const Path& folder) {
  if (IsFolder(folder)) return true;
  const std::wstring name = Wide(folder.Utf16()) + L'\\';
  for (size_t end = 0; (end = name.find_first_of(L"\\/", end + 1)) != std::wstring::npos;) {
    CreateDirectoryW(name.substr(0, end).c_str(), nullptr);
  }
  return IsFolder(folder);
}

bool FileSystem::IsFile(const Path& path) {
  // The value for "no such file" has the folder bit set too.
  return (Attributes(path) & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace suiming
