#include "chat/reply_template.h"

#include "chat/group.h"
#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;

TEST(Fill, ReplacesInOrder) {
  EXPECT_EQ(Fill("[a][B][a]", {{"[a]", "<[b]>"}, {"[b]", 7}}), "<7>7<7>");
  EXPECT_EQ(Fill("[a][B]", {{"[b]", "[a]"}, {"[B]", "[b]"}, {"[a]", ""}}, Case::kExact), "[b]");
}

TEST(Fill, LetsNoMemberNameALocalFile) {
  const struct {
    std::string_view text, message, nickname, sent;
  } cases[] = {
      {"[信息]", "[picFile,path=a][flashPicFile,path=b][AudioFile,path=c][pic,hash=d]", "",
       "\\u005bpicFile,path=a]\\u005bflashPicFile,path=b]\\u005bAudioFile,path=c][pic,hash=d]"},
      {"[[昵称]]", "", "picFile,path=a", "\\u005bpicFile,path=a]"},
      {"[信息]", "[pic[昵称]=a]", "File,path", "\\u005bpicFile,path=a]"},
      {"[picFile,path=logo.png][昵称]", "", "小明", "[picFile,path=logo.png]小明"},
  };
  for (const auto& [text, message, nickname, sent] : cases) {
    EXPECT_EQ(Fill(text, {{"[信息]", FromMember(message)}, {"[昵称]", FromMember(nickname)}}),
              sent);
  }
  EXPECT_EQ(DisarmFileCodes("a[picFile,path=b]"), "a\\u005bpicFile,path=b]");
}

using GroupValuesTest = PluginTest;

TEST_F(GroupValuesTest, AreFetchedOnlyWhenTheTextHoldsThem) {
  http.Serve("http://avatar.test", "PNG");
  host.SetProfile(kMember, {.sex = 1, .age = 20});
  const Group group(GetContext(), kRobot, kGroup);
  const ProfileValues profile = group.ProfileOf(kMember);
  const Variables variables = {
      {"[头像]", group.AvatarOf(kMember)}, {"[性别]", profile.sex}, {"[年龄]", profile.age}};

  EXPECT_EQ(Fill("[性别][年龄]", variables), "女20");
  EXPECT_EQ(host.CountCalls("查询好友信息"), 1);
  EXPECT_EQ(TakeActs(), Acts());

  EXPECT_EQ(Fill("[头像]", variables), "[pic,hash=FAKE,wide=0,high=0,cartoon=false]");
  EXPECT_THAT(http.Urls(), ElementsAre("http://avatar.test/headimg_dl?dst_uin=50001&spec=100"));
  EXPECT_EQ(TakeActs(), Acts{"上传群图片 10001 555555 false PNG"});
}

}  // namespace
}  // namespace suiming
