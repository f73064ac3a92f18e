#include <cstdio>

#include "dll/dll_test.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

TEST_F(DllTest, TheConsoleTakesLinesFromAPipe) {
  // The outer quotes are for cmd, which drops them.
  const std::string command = Concat("\"\"", BuiltFile("suiming-host.exe").Text(), "\" \"",
                                     dll.Text(), "\" >\"", folder.Root().Text(), "output\"\"");
  FILE* pipe = _wpopen(Wide(command).c_str(), L"wb");
  ASSERT_TRUE(pipe);
  const std::string lines = GbkToUtf8(
      "as 100003\n开启群管\nleave 100003\nas\n"
      "as 100001\r\nin 200002\njoin 100005\nwho\n开启群管\nquit\n开启群管\n");
  std::fputs(lines.c_str(), pipe);
  EXPECT_EQ(_pclose(pipe), 0);

  const std::string output = Utf8ToGbk(folder.Read("output"));
  EXPECT_EQ(output.substr(Find(output, "  as QQ")),
            "  as QQ             be that person from now on\n"
            "Group 200001 演示一群\n"
            "  100000 穗鸣, owns the group\n"
            "  100001 主人\n"
            "  100002 阿管, card 值班阿管, administrator\n"
            "  100004 小红\n"
            "Group 200002 演示二群\n"
            "  100000 穗鸣, administrator\n"
            "  100001 主人\n"
            "  100002 阿管, owns the group\n"
            "  100003 小明\n"
            "  100005 路人\n"
            "The robot is 100000. You are 100001 in 200002\n"
            "<< 发送群消息 200002 [@100001] 开启成功！\n");
  EXPECT_EQ(CountSubText(output, "开启成功"), 1);
}

}  // namespace
}  // namespace suiming::stand_in
