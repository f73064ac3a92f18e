#include "dll/dll_test.h"
#include "support/win32/loopback_server.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ModerationTest : public DllTest {
 protected:
  ModerationTest() {
    SwitchOn();
    WriteOptions(Concat("AvatarEndpoint=", server.Url(),
                        "\r\nQrUploadEndpoint=", server.Url("/upload.php?kid=7"),
                        "\r\nQrDecodeEndpoint=", server.Url("/apis/up/deqrimg")));
    server.Serve("/photo", photo);
  }

  // Twelve bytes that no conversion of text would leave alone.
  const std::string photo = "\xFF\xD8\0\r\n\x81\0photo"s;
  LoopbackServer server;
};

TEST_F(ModerationTest, RecallsAPictureInWhichTheServiceFindsAQrCode) {
  server.Serve("/upload.php", R"({"status":1,"data":{"path":"http:\/\/a.b\/c-1.jpg"}})");
  server.Serve("/apis/up/deqrimg", R"({"info":{"data":["found"]}})");
  Host host(dll);
  host.Say(kGroup, kOwner, "开启二维码撤回");
  host.Actions().Take();

  const std::string picture = "[pic,hash=1,url=" + server.Url("/photo") + "]";
  host.Say(kGroup, kMember, picture);
  EXPECT_THAT(host.Actions().Take(), ElementsAre(StartsWith("撤回消息_群聊 200001")));

  const std::vector<ReceivedRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3U);
  EXPECT_THAT(requests[1].head,
              AllOf(StartsWith("POST /upload.php?kid=7 "), Not(HasSubstr("Accept-Encoding")),
                    HasSubstr("boundary=----WebKitFormBoundarykCRr6JHLym6gr0QD\r\n")));
  EXPECT_EQ(requests[1].body,
            "------WebKitFormBoundarykCRr6JHLym6gr0QD\r\nContent-Disposition: form-data; "
            "name=\"Filedata\"; filename=\"11.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" +
                photo + "\r\n------WebKitFormBoundarykCRr6JHLym6gr0QD--");
  EXPECT_THAT(requests[2].head, StartsWith("POST /apis/up/deqrimg "));
  EXPECT_EQ(requests[2].body, "img=http%3A%2F%2Fa.b%2Fc-1.jpg");

  server.Serve("/apis/up/deqrimg", "<html>");
  host.Say(kGroup, kMember, picture);
  EXPECT_THAT(host.Actions().Take(), IsEmpty());
}

// The stand-in host names an uploaded picture by its size.
TEST_F(ModerationTest, RestoresAFlashPhotoBesideItsSendersAvatar) {
  server.Serve("/headimg_dl?dst_uin=100003&spec=100", "face");
  Host host(dll);
  host.Say(kGroup, kOwner, "开启闪照还原");
  host.Say(kGroup, kOwner, "设置闪照还原提示语句[图片]来自[头像]");
  host.Actions().Take();

  host.Say(kGroup, kMember, "[flashPic,hash=F,url=" + server.Url("/photo") + "]");
  EXPECT_THAT(host.Actions().Take(),
              testing::Contains(AllOf(StartsWith("发送群消息 200001 [pic,hash=12,"),
                                      HasSubstr("来自[pic,hash=4,"))));
}

TEST_F(ModerationTest, TheExportsReachTheirWorkers) {
  folder.Write("data\\100000\\违规检测\\200001.ini",
               "[群内提示]\r\n名片检测开关=1\r\n违规名片=坏\r\n名片检测提示语句=[at发言QQ]\r\n");
  folder.Write("data\\100000\\提示系统\\200001.ini",
               "[群内提示]\r\n被踢提示开关=1\r\n被踢提示语句=[群名][被踢QQ][被踢昵称][操作QQ]["
               "操作QQ昵称]\r\n"
               "退群提示开关=1\r\n退群提示语句=[群名][退群QQ][退群昵称]\r\n");
  Host host(dll);
  const PluginDll& plugin = host.Dll();
  for (const auto& [card, acted] : {std::pair("好", 0), std::pair("坏", 1)}) {
    EXPECT_EQ(plugin.CallExport<int32_t>("违规检测", kMember, kRobot, kGroup, "群", "话",
                                         int64_t{1}, int64_t{2}, card),
              acted);
  }
  for (const int32_t origin : {1, 2}) {
    plugin.CallExport("群成员被踢", kRobot, kGroup, "群", kMember, "甲", kAdmin, "乙", origin);
  }
  plugin.CallExport("群成员退群", kRobot, kGroup, "群", kMember, "甲");
  plugin.CallExport("记录名片", 1);
  plugin.CallExport("名片检测", -1);
  EXPECT_THAT(host.Actions().Take(),
              ElementsAre("发送群消息 200001 [@100003]", "发送群消息 200001 群100003甲100002乙",
                          "发送群消息 200001 群100003甲"));

  plugin.CallExport("数据统计", kRobot, kGroup, kMember);
  EXPECT_THAT(folder.Read("data\\100000\\数据统计\\200001.ini"), HasSubstr("今日发言QQ=100003|"));
  plugin.CallExport("信息记录", kRobot, kGroup, kMember, int64_t{1} << 40, 2, "话");
  EXPECT_THAT(folder.Read("data\\100000\\信息记录\\200001.ini"),
              HasSubstr("1=100000[+]200001[+]1099511627776[+]2[+]100003[+]话[+]1"));
}

}  // namespace
}  // namespace suiming::stand_in
