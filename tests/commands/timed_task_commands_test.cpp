#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TimedTaskCommandsTest = PluginTest;

constexpr std::string_view kFile = "定时系统\\定时.ini";

Acts Answer(std::string_view text) { return {Said(Concat("[@30001]  ", text))}; }

TEST_F(TimedTaskCommandsTest, StartsAndStopsTheOneLoop) {
  Say(kSuperAdmin, "添加定时任务31分 早");
  EXPECT_EQ(Say(kSuperAdmin, "关闭定时"), Answer("关闭定时失败 原因：定时还未开启"));
  EXPECT_EQ(Say(kSuperAdmin, "开启定时"), Answer("开启定时成功"));
  EXPECT_EQ(Say(kSuperAdmin, "开启定时"), Answer("开启定时失败 原因：定时已经开启请勿重复开启"));
  EXPECT_EQ(Say(kSuperAdmin, "关闭定时"), Answer("关闭定时成功"));
  EXPECT_EQ(Say(kSuperAdmin, "开启定时"), Answer("开启定时成功"));
  EXPECT_EQ(GetContext().tasks.CountRunning(), 1U);
  EXPECT_EQ(Advance(1min), Acts{Said("早")});

  plugin.OnUnload();
  EXPECT_EQ(Say(kSuperAdmin, "开启定时"), Answer("开启定时失败 原因：无法启动定时线程"));
}

TEST_F(TimedTaskCommandsTest, AnAdministratorIsRefusedWithTheGroupsOwnTextOnly) {
  Put(GroupFile("指令系统"), "配置", "是否提示权限不足", "1");
  EXPECT_EQ(Say(kAdmin, "开启定时"), Acts{Said("")});
  Put(GroupFile("指令系统"), "配置", "权限不足提示", "[at发言人][权限]");
  EXPECT_EQ(Say(kAdmin, "添加定时任务5分 早"), Acts{Said("[@40002]超管及以上")});
}

TEST_F(TimedTaskCommandsTest, AddsEntriesWithoutOverwritingAny) {
  data.Write(kFile, "[定时]\r\n定时信息2=甲\r\n定时信息1=乙\r\n");
  EXPECT_EQ(Say(kSuperAdmin, "添加定时任务8点30分 早 安\r\n各位"),
            Answer("添加定时任务8时30分发送群消息：早 安\r\n各位成功"));
  EXPECT_EQ(Say(kSuperAdmin, "添加定时任务5号8点 全体禁言"),
            Answer("添加定时任务5日8时全体禁言成功"));
  Say(kSuperAdmin, "添加定时任务5分 半\xB0");
  EXPECT_EQ(data.Read(kFile),
            "[定时]\r\n定时信息2=甲\r\n定时信息1=乙\r\n"
            "定时信息3=8时30分[+]群信息[+]555555[+]早 安[换行]各位[+]10001\r\n"
            "定时信息4=5日8时[+]全体禁言[+]555555[+]全体禁言[+]10001\r\n"
            "定时信息5=5分[+]群信息[+]555555[+]半[+]10001\r\n");
}

TEST_F(TimedTaskCommandsTest, WhatWouldBreakAnEntryIsNoAddingCommand) {
  for (const std::string_view rest :
       {"8时30分", " 早安", "8时30分 ", "8时[+]好友信息 早安", "8时\n5分 早安", "5分 早[+]10002"}) {
    EXPECT_EQ(Say(kSuperAdmin, Concat("添加定时任务", rest)), Acts()) << rest;
  }
  EXPECT_EQ(Say(kSuperAdmin, "请添加定时任务8时 早安"), Acts());
  EXPECT_EQ(Say(kSuperAdmin, "查定时任务"), Answer("\r\n您还未添加任何任务"));
}

TEST_F(TimedTaskCommandsTest, ListsAndDeletesByNumberOrKey) {
  data.Write(kFile,
             "[定时]\r\n定时信息1=8时30分[+]群信息[+]123[+]早安[换行]各位[+]10002\r\n"
             "定时信息2=1[+]2[+]3[+]4[+]5[+]6\r\n定时信息3=1[+]2[+]3[+]4\r\n");
  EXPECT_EQ(Say(kSuperAdmin, "删除定时任务"), Answer("删除失败 原因：未找到指定任务"));
  EXPECT_EQ(Say(kSuperAdmin, "查定时任务"),
            Answer("\r\n定时信息1:发送时间=8时30分发送类型=群信息发送目标=123信息内容=早安\r\n"
                   "各位框架QQ=10002"));
  EXPECT_EQ(Say(kSuperAdmin, "删除定时任务1"), Answer("删除定时信息1成功"));
  EXPECT_EQ(Say(kSuperAdmin, "删除定时任务定时信息2"), Answer("删除定时信息2成功"));
  EXPECT_EQ(data.Read(kFile), "[定时]\r\n定时信息3=1[+]2[+]3[+]4\r\n");
  EXPECT_EQ(Say(kSuperAdmin, "查定时任务"), Answer("\r\n"));
}

TEST_F(TimedTaskCommandsTest, AFailedWriteIsNotReportedAsSuccess) {
  data.Block(kFile);
  for (const std::string_view message : {"添加定时任务5分 早", "删除定时任务1"}) {
    EXPECT_THAT(Say(kSuperAdmin, message),
                ElementsAre(HasSubstr("定时.ini"), Said("[@30001] 失败 原因：保存失败")));
  }
}

}  // namespace
}  // namespace suiming
