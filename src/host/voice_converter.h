#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host_api.h"
#include "platform/files.h"
#include "platform/process.h"

namespace suiming {

// Converts voice files with the command-line tools that the host keeps under its folder. Each
// conversion waits for its tools, reports to the host's log, leaves no file behind, and gives the
// converted bytes or none.
class VoiceConverter {
 public:
  // `hostFolder` ends with a separator.
  VoiceConverter(const HostApi& host, Path hostFolder)
      : host_(host), hostFolder_(std::move(hostFolder)) {}

  // Takes AMR files too.
  std::string SilkToMp3(const Path& input);
  std::string AudioToSilk(const Path& input);
  std::string AudioToAmr(const Path& input);

 private:
  // Whether the tools and the input exist; otherwise logs what is missing, after `logPrefix`.
  bool CanStart(std::initializer_list<std::string_view> tools, const Path& input,
                std::string_view logPrefix);

  // The name, less an extension, for the files of one conversion. Creates their folder.
  Path WorkingBase(const Path& input);

  Path ToolFile(std::string_view tool) const { return hostFolder_ + tool + ".exe"; }
  void Run(std::string_view tool, std::vector<CommandWord> arguments,
           ProcessWindow window = ProcessWindow::kHidden) const;

  // Reads the output and removes both working files.
  std::string Finish(const Path& intermediate, const Path& output, std::string_view doneLine);

  const HostApi& host_;
  Path hostFolder_;
  FileSystem files_;
};

}  // namespace suiming
