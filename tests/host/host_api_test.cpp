#include "host/host_api.h"

#include <gmock/gmock.h>

#include "host/api_permissions.h"
#include "support/fake_host.h"

namespace suiming {
namespace {

using testing::ElementsAre;

class HostApiTest : public testing::Test {
 protected:
  FakeHost host;
  HostApi api{host};
};

TEST_F(HostApiTest, UploadsCompleteTheCodeWithWhatTheyKeptBack) {
  host.Answer("上传好友语音", "[Audio,hash=A]");
  host.Answer("上传小视频", "[litleVideo,hash=V]");
  EXPECT_EQ(api.UploadGroupPicture(1, 2, false, "png"),
            "[pic,hash=FAKE,wide=0,high=0,cartoon=false]");
  EXPECT_EQ(api.UploadFriendPicture(1, 3, true, "gif", 64, 48, true),
            "[pic,hash=FAKE,wide=64,high=48,cartoon=true]");
  EXPECT_EQ(api.UploadFriendVoice(1, 3, 4, "a", "silk", 12), "[Audio,hash=A,time=12]");
  EXPECT_EQ(api.UploadShortVideo(1, 2, "a", "mp4", 64, 48, 9),
            "[litleVideo,hash=V,wide=64,high=48,time=9]");
  EXPECT_THAT(host.TakeActs(), ElementsAre("上传群图片 1 2 false png", "上传好友图片 1 3 true gif",
                                           "上传好友语音 1 3 4 a silk", "上传小视频 1 2 a mp4"));
}

TEST_F(HostApiTest, AnUploadsOtherAnswersComeBackUnchanged) {
  for (const char* answer : {"", "上传失败", "已關閉"}) {
    host.Answer("上传群图片", answer);
    EXPECT_EQ(api.UploadGroupPicture(1, 2, false, "png"), answer);
  }
}

TEST_F(HostApiTest, AProfileRequestHoldsOnlyWhatWasGiven) {
  api.UpdateProfile(1, {});
  api.UpdateProfile(1, {.nickname = "", .sex = 5, .occupation = 14});
  api.UpdateProfile(1, {.sex = 2, .occupation = 0, .personalNote = "a\"b"});
  EXPECT_THAT(
      host.TakeActs(),
      ElementsAre("修改资料 1 {}", R"(修改资料 1 {"info":{"昵称":"","性别":"1","职业":"14"}})",
                  R"(修改资料 1 {"info":{"性别":"2","职业":"1","个人说明":"a\"b"}})"));
}

TEST(ApiPermissionListTest, MarksTheSensitiveApis) {
  const auto names = ApiPermissionList();
  ASSERT_EQ(names.size(), 151u);
  std::vector<size_t> unnamed;
  std::vector<size_t> sensitive;
  for (size_t index = 0; index < names.size(); ++index) {
    if (names[index].empty()) {
      unnamed.push_back(index);
    } else if (IsSensitiveApi(names[index])) {
      sensitive.push_back(index);
    }
  }
  EXPECT_THAT(unnamed, ElementsAre(62, 76, 149));
  EXPECT_THAT(sensitive,
              ElementsAre(6, 7, 17, 21, 22, 23, 32, 33, 36, 37, 60, 65, 73, 78, 79, 99, 100, 142));
}

}  // namespace
}  // namespace suiming
