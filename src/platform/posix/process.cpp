#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/posix/native_path.h"

namespace suiming {

Path ProgramFolder() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  return Path(ToUtf16(program.native(), CodePage::kUtf8)).Folder();
}

void RunProcess(const Path& program, const std::vector<CommandWord>& words, ProcessWindow) {
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for (const CommandWord& word : words) {
    const Path* path = std::get_if<Path>(&word);
    texts.push_back(path ? Native(*path) : GbkToUtf8(std::get<std::string_view>(word)));
  }
  std::vector<char*> arguments(texts.size() + 1, nullptr);
  std::ranges::transform(texts, arguments.begin(), [](std::string& text) { return text.data(); });

  pid_t process = 0;
  const std::string file = Native(program);
  if (posix_spawn(&process, file.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return;
  while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) continue;
}

}  // namespace suiming
