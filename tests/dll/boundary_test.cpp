// The plugin's side of the binary interface against the stand-in's, which was written apart from
// it. Here the shell is linked in, so that a test can see what it read.

#include <gmock/gmock.h>
#include <windows.h>

#include <stdexcept>

#include "host/win32/copy_events.h"
#include "shell/win32/edge.h"
#include "tools/host/services.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsExiting);

namespace suiming::stand_in {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

class Boundary : public testing::Test {
 protected:
  Boundary() {
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
    Api().LoadApiDescription(PluginKey(host), ApiDescription(Convention::kHostRemovesArguments));
  }
  ~Boundary() override { DllMain(nullptr, DLL_PROCESS_DETACH, nullptr); }

  static const HostApi& Api() { return LoadedPlugin().GetContext().host; }

  HostState host;
};

TEST_F(Boundary, AnExceptionGetsNoFurtherThanTheLog) {
  EXPECT_EQ(Enter([](const Context&) -> int32_t { throw std::runtime_error("broken"); }), 0);
  Enter([](const Context&) { throw 1; });
  EXPECT_THAT(host.journal.Take(),
              ElementsAre("输出日志 插件内部错误：broken", EndsWith("unknown exception")));
}

TEST_F(Boundary, BothSidesAgreeOnTheCallbacksRecords) {
  EXPECT_THAT(CopyGroupMessageEvent(GroupMessageRecord({1, 2, 3, 4, "群", "名片", "话"}).data()),
              FieldsAre(1, kRobot, 3, 2, "群", "名片", 4, 0, 0, 0, "话"));
  EXPECT_THAT(CopyPrivateMessageEvent(PrivateMessageRecord({1, 2, "名", "话"}).data()),
              FieldsAre(1, kRobot, 2, 0, 0, 0, "话", PrivateMessageType::kTemporary, 0, "名"));
  const EventFields event = {EventType::kJoinRequest, 1, 2, 3, 4, "群", "甲", "乙", "话"};
  EXPECT_THAT(
      CopyFrameworkEvent(EventRecord(event).data()),
      FieldsAre(kRobot, 1, 2, 3, 4, "群", "甲", "乙", "话", FrameworkEventType::kJoinRequest));
}

TEST_F(Boundary, ActsChangeWhatTheHostReports) {
  EXPECT_FALSE(Api().RemoveGroupMember(kRobot, kOtherGroup, kAdmin));
  EXPECT_TRUE(Api().RemoveGroupMember(kRobot, kGroup, kOtherMember));
  EXPECT_TRUE(Api().SetGroupAdmin(kRobot, kGroup, kMember, /*cancel=*/false));
  EXPECT_TRUE(Api().MuteAll(kRobot, kGroup, true));
  Api().SetGroupCard(kRobot, kGroup, kMember, "新名片");

  EXPECT_EQ(Api().GetAdminList(kRobot, kGroup), "100000\r\n100002\r\n100003");
  EXPECT_EQ(Api().GetGroupMemberSummary(kRobot, kGroup).memberCount, 4);
  EXPECT_THAT(Api().GetGroupMemberList(kRobot, kGroup).at(3),
              FieldsAre(kMember, "小明", "新名片", 1'700'259'200, 1'700'259'200));
  EXPECT_THAT(Api().GetGroupList(kRobot),
              ElementsAre(FieldsAre(kGroup, "演示一群", kRobot, 4, true, 0),
                          FieldsAre(kOtherGroup, "演示二群", kAdmin, 4, false, 0)));
  EXPECT_THAT(Api().QueryFriendInfo(kRobot, kAdmin),
              FieldsAre("有事私聊", 1, 48, 27, "中国", "广东", "广州"));
}

}  // namespace
}  // namespace suiming::stand_in
