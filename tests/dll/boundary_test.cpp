// The plugin's side of the binary interface against the stand-in's, which was written apart from
// it. Here the shell is linked in, so that a test can see what it read.

#include <gmock/gmock.h>
#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "host/win32/copy_events.h"
#include "shell/win32/edge.h"
#include "support/temp_folder.h"
#include "toolkit/text.h"
#include "tools/host/services.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsExiting);

extern "C" {
void __stdcall ExportRunTimedMessages();
void __stdcall ExportRecordGroupCards(int32_t index);
void __stdcall ExportWatchGroupCards(int32_t index);
void __stdcall ExportRunRecallJob(int32_t index);
void __stdcall ExportExpireJoinVerification(int32_t index);
}

namespace suiming::stand_in {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;

class Boundary : public testing::Test {
 protected:
  Boundary() {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(data.Root().Utf16());
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
    std::filesystem::current_path(before);
    Api().LoadApiDescription(PluginKey(host), ApiDescription(Convention::kHostRemovesArguments));
  }
  ~Boundary() override {
    LoadedPlugin().OnUnload();
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
  }

  static const HostApi& Api() { return LoadedPlugin().GetContext().host; }

  const TempFolder data;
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

TEST_F(Boundary, TheThreadEntriesDoTheJobThatTheirIndexNames) {
  const Context& context = LoadedPlugin().GetContext();
  ExportRunRecallJob(context.jobs.recallJobs.Add({kRobot, kGroup, kAdmin, std::nullopt, 3}));
  EXPECT_THAT(host.journal.Take(), ElementsAre(HasSubstr("未储存3条信息")));

  data.Write("100000\\进群验证\\验证.ini", "[验证时间]\r\n100003=1\r\n");
  ExportExpireJoinVerification(context.jobs.pendingVerifications.Add({kRobot, kGroup, kMember}));
  EXPECT_THAT(host.journal.Take(), testing::Contains("删除群成员 200001 100003"));

  ExportRecordGroupCards(context.jobs.cardWatchTargets.Add({kRobot, kGroup}));
  EXPECT_THAT(data.Read("100000\\名片管理\\200001.ini"), HasSubstr("100004="));
  EXPECT_TRUE(context.tasks.Stop(Crew::kCardWatches));

  const int32_t index = context.jobs.cardWatchTargets.Add({kRobot, kGroup});
  const std::jthread watch(ExportWatchGroupCards, index);
  while (context.jobs.cardWatchTargets.Get(index)) std::this_thread::yield();
  EXPECT_TRUE(context.tasks.Stop(Crew::kCardWatches));
}

TEST_F(Boundary, TheTimedEntrySendsOnItsCallersThreadUntilTheLoopIsStopped) {
  std::string entries = "[定时]\r\n";
  for (int minute = 0; minute < 60; ++minute) {
    entries += Concat(minute, "=", minute, "分[+]群信息[+]200001[+]报时[+]100000\r\n");
  }
  data.Write("定时系统\\定时.ini", entries);

  // A loop that counts as running and sends nothing itself.
  const Context& context = LoadedPlugin().GetContext();
  context.tasks.Start(Crew::kTimedLoop, [&](const std::stop_token& stop) {
    context.clock.DelayWithEvents(std::chrono::hours(1), stop);
  });
  const std::jthread caller(ExportRunTimedMessages);
  EXPECT_TRUE(host.journal.Await("发送群消息 200001 报时"));
  LoadedPlugin().OnDisable();
}

}  // namespace
}  // namespace suiming::stand_in
