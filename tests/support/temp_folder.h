#pragma once

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "platform/files.h"

namespace suiming {

// A new, empty folder that goes away with everything in it. Names are relative to it.
class TempFolder {
 public:
  TempFolder() { std::filesystem::create_directories(folder_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // With a separator at its end.
  Path Root() const { return Path(folder_.u16string() + u'\\'); }

  std::string Read(std::string_view name) const { return FileSystem().Read(Root() + name).bytes; }

  bool Has(std::string_view name) const { return FileSystem().IsFile(Root() + name); }

  void Write(std::string_view name, std::string_view bytes) const {
    const Path path = Root() + name;
    FileSystem files;
    if (!files.CreateFolders(path.Folder()) || !files.Write(path, bytes, Flush::kNo)) {
      throw std::runtime_error("cannot write " + path.Text());
    }
  }

  // Puts a folder where the file belongs, so that it can be neither read nor written, even by root.
  void Block(std::string_view name) const {
    FileSystem().Remove(Root() + name);
    FileSystem().CreateFolders(Root() + name);
  }

  // Takes such a folder away again, so that the file is missing.
  void Unblock(std::string_view name) const {
    std::u16string native = (Root() + name).Utf16();
    std::ranges::replace(native, u'\\', u'/');
    std::filesystem::remove(native);
  }

 private:
  static std::string UniqueName() {
    std::random_device random;
    return "suiming-" + std::to_string(random()) + std::to_string(random());
  }

  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / UniqueName();
};

}  // namespace suiming
