#include "host/voice_converter.h"

#include <random>

#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::string_view kConverter = R"(main\corn\ffmpeg)";
constexpr std::string_view kSilkDecoder = R"(main\corn\silk_v3_decoder)";
constexpr std::string_view kSilkEncoder = R"(main\corn\silk_v3_encoder)";
constexpr std::string_view kWorkingFolder = R"(main\data\voice\)";

}  // namespace

std::string HostApi::SilkToMp3(std::string_view voicePath) const {
  return VoiceConverter(*this, ProgramFolder()).SilkToMp3(Path(voicePath));
}

std::string HostApi::AudioToSilk(std::string_view audioPath) const {
  return VoiceConverter(*this, ProgramFolder()).AudioToSilk(Path(audioPath));
}

std::string HostApi::AudioToAmr(std::string_view audioPath) const {
  return VoiceConverter(*this, ProgramFolder()).AudioToAmr(Path(audioPath));
}

std::string VoiceConverter::SilkToMp3(const Path& input) {
  if (!CanStart({kConverter, kSilkDecoder}, input, "silk解码->")) return {};
  const Path base = WorkingBase(input);
  const Path pcm = base + ".pcm";
  const Path mp3 = base + ".mp3";
  if (files_.Read(input).bytes.starts_with("#!AMR")) {
    Run(kConverter, {"-i", input, mp3});
  } else {
    Run(kSilkDecoder, {input, pcm});
    Run(kConverter, {"-f", "s16le", "-ar", "24000", "-ac", "1", "-i", pcm, mp3},
        ProcessWindow::kNormal);
  }
  return Finish(pcm, mp3, "silk解码->解码完成");
}

std::string VoiceConverter::AudioToSilk(const Path& input) {
  if (!CanStart({kConverter, kSilkEncoder}, input, "silk解码->")) return {};
  const Path base = WorkingBase(input);
  const Path pcm = base + ".pcm";
  const Path silk = base + ".silk";
  Run(kConverter,
      {"-i", input, "-f", "s16le", "-ar", "24000", "-ac", "1", "-acodec", "pcm_s16le", pcm});
  Run(kSilkEncoder, {pcm, silk, "-tencent"});
  return Finish(pcm, silk, "silk编码->编码完成");
}

std::string VoiceConverter::AudioToAmr(const Path& input) {
  if (!CanStart({kConverter}, input, "amr解码->")) return {};
  const Path base = WorkingBase(input);
  const Path wav = base + ".wav";
  const Path amr = base + ".amr";
  Run(kConverter, {"-i", input, "-f", "wav", wav});
  Run(kConverter, {"-i", wav, "-ar", "8000", "-ab", "12.2k", "-ac", "1", amr});
  return Finish(wav, amr, "amr编码->编码完成");
}

bool VoiceConverter::CanStart(std::initializer_list<std::string_view> tools, const Path& input,
                              std::string_view logPrefix) {
  for (const std::string_view tool : tools) {
    if (files_.IsFile(ToolFile(tool))) continue;
    host_.OutputLog(Concat(logPrefix, "corn文件夹缺少语音转码库，请自行到官网或交流群下载"));
    return false;
  }
  // A double quote would end the name on the command line and begin other arguments.
  if (input.Utf16().find(u'"') != kNotFound || !files_.IsFile(input)) {
    host_.OutputLog(Concat(logPrefix, "音频文件不存在"));
    return false;
  }
  return true;
}

Path VoiceConverter::WorkingBase(const Path& input) {
  const Path folder = hostFolder_ + kWorkingFolder;
  files_.CreateFolders(folder);
  std::random_device random;
  const Path numbered = folder + Concat(std::uniform_int_distribution(1000, 999999)(random));
  const std::u16string name = input.Utf16().substr(input.Folder().Utf16().size());
  return Path(numbered.Utf16() + name.substr(0, name.rfind(u'.')));
}

void VoiceConverter::Run(std::string_view tool, std::vector<CommandWord> arguments,
                         ProcessWindow window) const {
  arguments.emplace(arguments.begin(), tool);
  RunProcess(ToolFile(tool), arguments, window);
}

std::string VoiceConverter::Finish(const Path& intermediate, const Path& output,
                                   std::string_view doneLine) {
  std::string bytes = files_.Read(output).bytes;
  files_.Remove(intermediate);
  files_.Remove(output);
  if (!bytes.empty()) host_.OutputLog(doneLine);
  return bytes;
}

}  // namespace suiming
