#include "settings/store.h"

#include <gmock/gmock.h>

#include <thread>

#include "settings/plugin_options.h"
#include "settings/settings.h"
#include "support/temp_folder.h"

namespace suiming {
namespace {

constexpr Setting kValue{{{Scope::kGroup, "东東"}, "节"}, "键"};
constexpr ListFile kList{{Scope::kGlobal, "名单", "全局.ini"}};
constexpr std::string_view kValueFile = "1\\东東\\2.ini";

class UnreadableFiles : public FileSystem {
  ReadStatus ReadInto(const Path&, std::string&) override { return ReadStatus::kFailed; }
};

class StoreTest : public testing::Test {
 protected:
  Settings Fresh() { return Settings(store, 1, 2); }

  TempFolder data;
  FileSystem files;
  Store store{files, data.Root()};
};

TEST_F(StoreTest, CreatesFoldersAndKeepsALongValueWhole) {
  const std::string value(30000, 'x');
  ASSERT_TRUE(Fresh().Set(kValue, value));
  EXPECT_EQ(data.Read(kValueFile), "[节]\r\n键=" + value + "\r\n");
  EXPECT_EQ(Fresh().Get(kValue), value);
  EXPECT_FALSE(data.Has("1\\东東\\2.ini.tmp"));
}

TEST_F(StoreTest, SeesAnOutsideEditOfTheSameSizeAndKeepsIt) {
  Settings settings = Fresh();
  ASSERT_TRUE(settings.Set(kValue, "1"));
  data.Write(kValueFile, "[节]\r\n键=2\r\n");
  EXPECT_EQ(Fresh().Get(kValue), "2");
  ASSERT_TRUE(settings.Set(kValue.section, "另", "3"));
  EXPECT_EQ(data.Read(kValueFile), "[节]\r\n键=2\r\n另=3\r\n");
}

TEST_F(StoreTest, NeverOverwritesWhatItCannotRead) {
  data.Write(kValueFile, "[节]\r\n旧=1\r\n");
  data.Write("名单\\全局.ini", "12345\r\n");
  UnreadableFiles unreadable;
  Store blind(unreadable, data.Root());
  Settings settings(blind, 1, 2);

  EXPECT_FALSE(settings.Set(kValue, "1"));
  EXPECT_FALSE(settings.EditList(kList, [](QQListFile& list) { list.Add(54321); }));
  EXPECT_THAT(settings.FailedPath(), testing::EndsWith("名单\\全局.ini"));
  EXPECT_EQ(data.Read(kValueFile), "[节]\r\n旧=1\r\n");
  EXPECT_EQ(data.Read("名单\\全局.ini"), "12345\r\n");
}

TEST_F(StoreTest, KeepsAFileInUtf16) {
  using namespace std::string_view_literals;
  data.Write(kValueFile, "\xFF\xFE[\0\x82\x82]\0\n\0\x2E\x95=\0a\0"sv);
  EXPECT_EQ(Fresh().Get(kValue), "a");
  ASSERT_TRUE(Fresh().Set(kValue, "b"));
  EXPECT_EQ(data.Read(kValueFile), "\xFF\xFE[\0\x82\x82]\0\n\0\x2E\x95=\0b\0"sv);
}

TEST_F(StoreTest, AnEditReturnsTheUtf16FileAsItIsOnDisk) {
  using namespace std::string_view_literals;
  data.Write(kValueFile, "\xFF\xFE[\0\x82\x82]\0\n\0\x2E\x95=\0a\0"sv);
  Settings settings = Fresh();
  ASSERT_TRUE(settings.Set(kValue, "b\x81"));
  EXPECT_EQ(data.Read(kValueFile), "\xFF\xFE[\0\x82\x82]\0\n\0\x2E\x95=\0b\0?\0"sv);
  EXPECT_EQ(settings.Get(kValue), "b?");
  EXPECT_EQ(Fresh().Get(kValue), "b?");
}

TEST_F(StoreTest, ThreadsLoseNoCountAndNoEntry) {
  std::vector<std::jthread> threads;
  threads.reserve(8);
  for (int thread = 0; thread < 8; ++thread) {
    threads.emplace_back([this, thread] {
      for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Fresh().Edit(kValue.section.file, [](IniFile& ini) { ini.Add("节", "键"); }));
        EXPECT_TRUE(
            Fresh().EditList(kList, [&](auto& list) { list.Add(10000 + thread * 10 + i); }));
        EXPECT_NE(Fresh().Get(kValue), "");
      }
    });
  }
  threads.clear();
  EXPECT_EQ(Fresh().Get(kValue), "80");
  EXPECT_EQ(data.Read("名单\\全局.ini").size(), 80u * 7);
}

TEST_F(StoreTest, TheDataDirectoryIsAbsoluteAndEndsWithASeparator) {
  const auto directory = [&] { return LoadPluginOptions(files, data.Root()).dataDirectory; };
  const Path current = directory();
  EXPECT_EQ(current.Utf16(), (std::filesystem::current_path() / "").u16string());

  data.Write("suiming.ini", "[settings]\r\nDataDirectory=東\r\n");
  EXPECT_EQ(directory(), current + "東\\");
  data.Write("suiming.ini", "\xEF\xBB\xBF" + GbkToUtf8("[settings]\r\nDataDirectory=東\r\n"));
  EXPECT_EQ(directory(), current + "東\\");
}

}  // namespace
}  // namespace suiming
