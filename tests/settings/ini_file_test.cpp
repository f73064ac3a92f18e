#include "settings/ini_file.h"

#include <gmock/gmock.h>

#include "settings/qq_list_file.h"

namespace suiming {
namespace {

using testing::ElementsAre;

TEST(IniFile, ReadsAsTheProfileFunctionsDo) {
  const IniFile ini(
      "k=outside\n [ 关閉 ] note\r\n;c=1\r\n Key = \"a=b \" \r\nKEY=second\rx=a[y]\r\n丄=1\r\n"
      "[关閉]\r\nlate=1\r\n");
  EXPECT_EQ(ini.Get("关閉", "key"), "a=b ");
  for (const char* key : {"k", ";c", "late", "乤", ""}) EXPECT_EQ(ini.Get("关閉", key), "") << key;
  EXPECT_EQ(ini.Get("", "k"), "");
  EXPECT_THAT(ini.Entries("关閉"),
              ElementsAre(IniEntry{"Key", "a=b "}, IniEntry{"x", "a[y]"}, IniEntry{"丄", "1"}));
  EXPECT_EQ(ini.ReadIniSection("关閉").at(1), (IniEntry{" Key ", " \"a=b \" "}));
  EXPECT_TRUE(ini.ReadIniSection("y").empty());
}

TEST(IniFile, AChangeLeavesEveryOtherLineAsItWas) {
  const IniFile before("; mine\n[a]\n x = 1\n; why\ny=\xB0\n\n[b]\n;keep\nz=1\nz=2\n[c]\nlast=1");
  IniFile ini = before;
  ini.Set("A", "X", "2");
  ini.Set("a", "new", "3");
  ini.Clear("b");
  ini.Set("d", "k", "");
  EXPECT_EQ(ini.Add("c", "count", 2), 2);
  EXPECT_EQ(ini.Bytes(),
            "; mine\n[a]\n x =2\n; why\ny=\xB0\nnew=3\r\n\n[b]\n;keep\n[c]\nlast=1\r\ncount=2\r\n"
            "[d]\r\nk=\r\n");
  EXPECT_EQ(before.Get("a", "x"), "1");
}

TEST(IniFile, NoNameOrValueCanAddALineOrRemoveASection) {
  IniFile ini("[a]\r\nk=1\r\n");
  for (const char* key : {"", "x\ny", "x=y", "[b]", ";x"}) EXPECT_FALSE(ini.Set("a", key, "1"));
  for (const char* section : {"", "b]\n[c", "b]c"}) EXPECT_FALSE(ini.Set(section, "k", "1"));
  ini.Remove("a", "");
  ini.Set("a", "k", "2\xB0\n[b]");
  EXPECT_EQ(ini.Bytes(), "[a]\r\nk=2\xB0\r\n");
}

TEST(QQListFile, KnowsWholeNumbersAndKeepsTheRestOfTheText) {
  QQListFile list("1222\r\n222 \r\n333,222\r\n\r\n444\r\n222");
  EXPECT_FALSE(list.Contains(22));
  EXPECT_TRUE(list.Contains(333));
  EXPECT_FALSE(list.ContainsLine(333));
  EXPECT_TRUE(list.ContainsLine(222));
  EXPECT_FALSE(list.Add(444));
  EXPECT_TRUE(list.Remove(222));
  EXPECT_FALSE(list.Remove(222));
  EXPECT_TRUE(list.Add(555));
  EXPECT_EQ(list.Text(), "555\r\n1222\r\n \r\n333,\r\n444\r\n");
}

}  // namespace
}  // namespace suiming
