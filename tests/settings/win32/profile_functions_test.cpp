#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <random>

#include "platform/win32/wide.h"
#include "settings/store.h"
#include "support/temp_folder.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::array kSections = {"配置", "Mixed", "MIXED", "关閉", "2024-3-5", " 配置 "};
constexpr std::array kKeys = {"主人", "at信息",           "AT信息", "丄",
                              "乤",   "踢+对方QQ/at对方", "12345",  " 主人"};
constexpr std::array kValuePieces = {"",  " ",   "\t",     "\"", "'", "=",
                                     ";", "[+]", "[配置]", "東", "a"};

std::string SystemRead(const Path& file, std::string_view section, std::string_view key) {
  std::array<wchar_t, 256> value{};
  GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), L"", value.data(),
                           value.size(), Wide(file.Utf16()).c_str());
  return Gbk(value.data());
}

// Without a value, removes the key.
void SystemWrite(const Path& file, std::string_view section, std::string_view key,
                 const std::optional<std::string>& value) {
  const std::wstring name = Wide(file.Utf16());
  WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(),
                             value ? Wide(*value).c_str() : nullptr, name.c_str());
  // Makes the system forget its copy, so that it reads back what is in the file.
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, name.c_str());
}

TEST(Store, AgreesWithTheSystemsProfileFunctions) {
  const TempFolder data;
  FileSystem files;
  Store store(files, data.Root());
  const Path theirs = data.Root() + "theirs.ini";
  const std::string_view byHand =
      "; note\r\n[Mixed]\r\n 12345 = 'x' \r\n12345=y\n\n[配置]\r\n主人=1";
  data.Write("ours.ini", byHand);
  data.Write("theirs.ini", byHand);

  std::mt19937 random(2024);
  const auto pick = [&](const auto& choices) { return choices[random() % choices.size()]; };
  for (int step = 0; step < 1500; ++step) {
    const char* section = pick(kSections);
    const char* key = pick(kKeys);
    std::optional<std::string> value;
    if (random() % 4 != 0) {
      value = std::string(pick(kValuePieces)) + pick(kValuePieces) + pick(kValuePieces);
    }
    const std::string expected = SystemRead(theirs, section, key);
    ASSERT_EQ(store.Read("ours.ini")->Get(section, key), expected) << "step " << step;
    ASSERT_EQ(store.Read("theirs.ini")->Get(section, key), expected) << "step " << step;

    // Wine trims names for everything but a removal.
    SystemWrite(theirs, Trim(section), Trim(key), value);
    ASSERT_TRUE(store.Edit("ours.ini", Flush::kNo, [&](IniFile& ini) {
      value ? void(ini.Set(section, key, *value)) : ini.Remove(section, key);
    }));
  }
  for (const char* section : kSections) {
    for (const char* key : kKeys) {
      EXPECT_EQ(SystemRead(data.Root() + "ours.ini", section, key),
                SystemRead(theirs, section, key));
    }
  }
}

}  // namespace
}  // namespace suiming
