#include "host/voice_converter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "toolkit/regex_object.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::filesystem::path Standard(const Path& path) {
  std::u16string text = path.Utf16();
  std::ranges::replace(text, u'\\', u'/');
  return text;
}

std::string WithoutRandomNumbers(std::string_view text) {
  RegexObject regex;
  regex.Execute(R"(\d{4,6}(?=a b))", text);
  return regex.Replace("N");
}

class VoiceConverterTest : public testing::Test {
 protected:
  void Install(std::string_view tool) const {
    const Path file = folder.Root() + "main/corn/" + tool;
    FileSystem().CreateFolders(file.Folder());
    std::filesystem::copy_file(Standard(ProgramFolder() + "voice_tool.exe"), Standard(file));
  }

  // The name has a blank and no extension, and its folder has one.
  Path Input(std::string_view bytes) const {
    folder.Write("语音.d/a b", bytes);
    return folder.Root() + "语音.d/a b";
  }

  TempFolder folder;
  FakeHost link;
  HostApi host{link};
  VoiceConverter converter{host, folder.Root()};
};

TEST_F(VoiceConverterTest, RunsTheToolsInTurnAndCleansUp) {
  for (const char* tool : {"ffmpeg.exe", "silk_v3_decoder.exe", "silk_v3_encoder.exe"}) {
    Install(tool);
  }
  EXPECT_EQ(WithoutRandomNumbers(converter.SilkToMp3(Input("#!AMR"))),
            R"(#!AMR; main\corn\ffmpeg -i a b Na b.mp3)");
  EXPECT_EQ(WithoutRandomNumbers(converter.SilkToMp3(Input("#!SILK"))),
            R"(#!SILK; main\corn\silk_v3_decoder a b Na b.pcm; )"
            R"(main\corn\ffmpeg -f s16le -ar 24000 -ac 1 -i Na b.pcm Na b.mp3)");
  EXPECT_EQ(WithoutRandomNumbers(converter.AudioToSilk(Input("ID3"))),
            R"(ID3; main\corn\ffmpeg -i a b -f s16le -ar 24000 -ac 1 -acodec pcm_s16le Na b.pcm; )"
            R"(main\corn\silk_v3_encoder Na b.pcm Na b.silk -tencent)");
  folder.Write("a b.c.mp3", "ID3");
  EXPECT_EQ(WithoutRandomNumbers(converter.AudioToAmr(folder.Root() + "a b.c.mp3")),
            R"(ID3; main\corn\ffmpeg -i a b.c.mp3 -f wav Na b.c.wav; )"
            R"(main\corn\ffmpeg -i Na b.c.wav -ar 8000 -ab 12.2k -ac 1 Na b.c.amr)");

  EXPECT_THAT(link.TakeActs(),
              ElementsAre(HasSubstr("silk解码->解码完成"), HasSubstr("silk解码->解码完成"),
                          HasSubstr("silk编码->编码完成"), HasSubstr("amr编码->编码完成")));
  EXPECT_TRUE(std::filesystem::is_empty(Standard(folder.Root() + "main/data/voice")));
}

TEST_F(VoiceConverterTest, SaysWhatIsMissing) {
  Install("ffmpeg.exe");
  FileSystem files;
  const Path quoted = folder.Root() + "a\" -y \"b";
  std::ignore = files.Write(quoted, "ID3", Flush::kNo);  // Windows allows no such name.

  EXPECT_EQ(host.AudioToAmr(Input("ID3").Text()), "");
  EXPECT_EQ(converter.SilkToMp3(Input("#!AMR")), "");
  EXPECT_EQ(converter.AudioToAmr(folder.Root() + "none.mp3"), "");
  EXPECT_EQ(converter.AudioToAmr(quoted), "");
  EXPECT_THAT(
      link.TakeActs(),
      ElementsAre(HasSubstr("amr解码->corn文件夹缺少语音转码库，请自行到官网或交流群下载"),
                  HasSubstr("silk解码->corn文件夹缺少"), HasSubstr("amr解码->音频文件不存在"),
                  HasSubstr("amr解码->音频文件不存在")));
}

TEST_F(VoiceConverterTest, AFailedToolIsNotReportedAsDone) {
  Install("ffmpeg.exe");
  folder.Write("main/corn/silk_v3_encoder.exe", "no program");
  EXPECT_EQ(converter.AudioToAmr(Input("broken")), "");
  EXPECT_EQ(converter.AudioToSilk(Input("ID3")), "");
  EXPECT_THAT(link.TakeActs(), IsEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(Standard(folder.Root() + "main/data/voice")));
}

}  // namespace
}  // namespace suiming
