#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string kBlackList = "10001\\黑白名单\\555555黑名单.ini";
const std::string kWhiteList = "10001\\黑白名单\\555555白名单.ini";
const std::string kGlobalBlackList = "黑白名单\\全局黑名单.ini";
const std::string kGlobalWhiteList = "黑白名单\\全局白名单.ini";

class BlackWhiteListCommandsTest : public PluginTest {
 protected:
  // An administrator may use a group's commands, but not the global ones.
  static QQ Lowest(bool global) { return global ? kSuperAdmin : kAdmin; }
  static QQ TooLow(bool global) { return global ? kAdmin : kMember; }

  Acts SayAtLevel(bool global, std::string_view message) {
    EXPECT_EQ(Say(TooLow(global), message), Acts()) << message;
    return Say(Lowest(global), message);
  }

  static std::string Answer(bool global, std::string_view text) {
    return Said(Concat("[@", Lowest(global), "] ", text));
  }
};

TEST_F(BlackWhiteListCommandsTest, EachListIsEditedAndSearched) {
  const struct {
    std::string file, prefix, colour, found;
  } lists[] = {{kGlobalBlackList, "全局", "黑", "在全局黑名单找到QQ："},
               {kBlackList, "", "黑", "在本群黑名单找到QQ："},
               {kGlobalWhiteList, "全局", "白", "在全局白名单找到QQ："},
               {kWhiteList, "", "白", "在本群白名单找到QQ："}};
  host.Answer("删除群成员", false);
  for (const auto& [file, prefix, colour, found] : lists) {
    const bool global = !prefix.empty();
    const std::string add = Concat(prefix, "加", colour);
    const std::string remove = Concat(prefix, "删", colour);
    const std::string batch = Concat(prefix, "批量加", colour, "50002\n50003\n50002");
    data.Write(file, "150002 老王");

    for (const std::string& result : {Concat("成功"), Concat("失败 原因：对方已经存在于", prefix,
                                                             colour, "名单请勿重复添加")}) {
      Acts expected{Answer(global, Concat(add, "50002(昵称50002)", result))};
      if (colour == "黑") expected.insert(expected.begin(), "删除群成员 10001 555555 50002 false");
      EXPECT_EQ(SayAtLevel(global, add + "050002"), expected);
      EXPECT_EQ(data.Read(file), "50002\r\n150002 老王");
    }
    for (const std::string& result :
         {Concat("成功"), Concat("失败 原因：未在", colour, "名单找到该QQ")}) {
      EXPECT_EQ(SayAtLevel(global, remove + "[@50002] "),
                Acts{Answer(global, Concat(remove, "50002(昵称50002)", result))});
      EXPECT_EQ(data.Read(file), "150002 老王");
    }
    EXPECT_EQ(SayAtLevel(global, batch), Acts{Answer(global, batch + "成功")});
    EXPECT_EQ(data.Read(file), "50003\r\n50002\r\n150002 老王");

    EXPECT_EQ(SayAtLevel(false, Concat("查", colour, "50003")),
              Acts{Answer(false, found + "50003(昵称50003)")});
    EXPECT_EQ(Say(kAdmin, Concat("查", colour, "15000")),
              Acts{Answer(false, Concat("未在", colour, "名单中找到QQ：15000(昵称15000)"))});
  }
}

TEST_F(BlackWhiteListCommandsTest, OnlyTheOwnerMayBlackListTheManagement) {
  Put(GroupFile("指令系统"), "回复配置", "加黑+对方QQ/at对方", "[at被操作QQ][结果]");
  Put(GroupFile("指令系统"), "回复配置", "全局加黑+对方QQ/at对方", "[at被操作QQ][结果]");
  for (const char* prefix : {"", "全局"}) {
    for (const char* target : {"20001", "020001", "0030001", "40001", "0000040002"}) {
      EXPECT_EQ(Say(kSuperAdmin, Concat(prefix, "加黑[@", target, "]")),
                Acts{Said(Concat("[@", ToInt64(target), "]失败 原因：你无权操作对方QQ"))});
      EXPECT_EQ(Say(kSuperAdmin, Concat(prefix, "批量加黑50001\r\n", target)),
                Acts{Said("[@30001] 你无权操作对方QQ")});
    }
  }
  EXPECT_EQ(data.Read(kBlackList) + data.Read(kGlobalBlackList), "");

  Say(kAdmin, "加白20001");
  Say(kAdmin, "批量加白030001\r40001");
  EXPECT_EQ(data.Read(kWhiteList), "40001\r\n30001\r\n20001\r\n");
  Say(kOwner, "加黑40002");
  Say(kOwner, "批量加黑30001\r\n40001");
  EXPECT_EQ(data.Read(kBlackList), "40001\r\n30001\r\n40002\r\n");
}

TEST_F(BlackWhiteListCommandsTest, ABatchIsSeparatedByItsColoursSeparatorAndNothingElse) {
  Say(kAdmin, "设置批量加黑分割符，");
  for (const char* message :
       {"批量加黑11111", "批量加黑11111\n22222", "批量加黑 11111，22222", "批量加黑11111，22222，",
        "批量加黑11111，[@22222]", "批量加黑11111，22222222222", "批量加白11111，22222",
        "批量加白111111111122222", "批量加白11111\r\n22222\n33333"}) {
    EXPECT_EQ(Say(kOwner, message), Acts()) << message;
  }
  Say(kOwner, "全局批量加黑11111，22222");
  EXPECT_EQ(data.Read(kGlobalBlackList), "22222\r\n11111\r\n");

  Say(kAdmin, "设置批量加白分割符[picFile,path=a]");
  EXPECT_EQ(Say(kAdmin, "批量加白11111[picFile,path=a]22222"),
            Acts{Answer(false, "批量加白11111\\u005bpicFile,path=a]22222成功")});
}

TEST_F(BlackWhiteListCommandsTest, ABatchWhoseSeparatorCannotBeReadListsNobody) {
  const std::string options = GroupFile("黑白名单");
  data.Block(options);
  const struct {
    std::string command, file;
  } batches[] = {{"批量加黑", kBlackList},
                 {"批量加白", kWhiteList},
                 {"全局批量加白", kGlobalWhiteList},
                 {"全局批量加黑", kGlobalBlackList}};
  for (const auto& [command, file] : batches) {
    const bool global = command.starts_with("全局");
    // Either might be the stored separator.
    for (const char* numbers : {"50002\n50003", "50002，50003"}) {
      EXPECT_EQ(SayAtLevel(global, command + numbers),
                (Acts{LoggedReadFailure(options), Answer(global, "操作失败")}))
          << command << numbers;
    }
    EXPECT_FALSE(data.Has(file)) << command;
  }
  // No separator could make a batch of these.
  for (const char* message :
       {"批量加黑 50002，50003", "批量加黑50002，50003\n50004", "批量加黑50002，\n50003"}) {
    EXPECT_EQ(Say(kOwner, message), Acts()) << message;
  }

  // A trigger that ends in a digit runs into the first number.
  Put(GroupFile("指令系统"), "触发语句", "批量加黑+QQ+分隔符+QQ+分隔符+QQ.....", "批量加黑1");
  const char* batch = "批量加黑11111111111，22222";
  EXPECT_EQ(Say(kAdmin, batch), (Acts{LoggedReadFailure(options), Answer(false, "操作失败")}));
  data.Unblock(options);
  Put(options, "分群黑白名单配置", "黑名单分割符", "，");
  EXPECT_EQ(Say(kAdmin, batch), Acts{Answer(false, "批量加黑1111111111，22222成功")});
}

TEST_F(BlackWhiteListCommandsTest, EachSettingGoesToItsOwnKey) {
  const struct {
    std::string_view name, key;
    bool global;
  } settings[] = {{"被踢拉黑", "被踢拉黑"},
                  {"退群拉黑", "退群拉黑"},
                  {"黑名单自检", "黑名单自检"},
                  {"黑名单禁止入群", "拒绝黑名单进群"},
                  {"本群全局黑名单自检", "全局黑名单自检"},
                  {"自检静默处理", "自检静默处理"},
                  {"发言检测黑名单", "发言检测黑名单"},
                  {"白名单跳过发言检测", "白名单跳过检测"},
                  {"被踢全局拉黑", "被踢拉黑", true},
                  {"退群全局拉黑", "退群拉黑", true},
                  {"全局黑名单禁止入群", "拒绝进群", true},
                  {"全局白名单跳过发言检测", "白名单跳过检测", true},
                  {"设置批量加黑分割符", "黑名单分割符"},
                  {"设置批量加白分割符", "白名单分割符"},
                  {"设置黑名单拒绝入群理由", "拒绝进群理由"},
                  {"设置全局黑名单拒绝入群理由", "黑名单拒绝进群理由", true}};
  for (const auto& setting : settings) {
    const auto storedBy = [&](std::string_view message) {
      SayAtLevel(setting.global, message);
      return setting.global ? Stored("黑白名单\\配置.ini", "全局黑白名单配置", setting.key)
                            : Stored(GroupFile("黑白名单"), "分群黑白名单配置", setting.key);
    };
    if (setting.name.starts_with("设置")) {
      EXPECT_EQ(storedBy(Concat(setting.name, "甲\n乙")), "甲") << setting.name;
    } else {
      EXPECT_EQ(storedBy(Concat("开启", setting.name)), "1") << setting.name;
      EXPECT_EQ(storedBy(Concat("关闭", setting.name)), "2") << setting.name;
    }
  }
}

TEST_F(BlackWhiteListCommandsTest, AListThatCannotBeWrittenIsNoSuccess) {
  data.Write("10001\\黑白名单", "a file in the folder's place");
  for (const char* message : {"加白50001", "批量加黑50001\n50002"}) {
    EXPECT_THAT(Say(kAdmin, message),
                ElementsAre(StartsWith("输出日志"), Said("[@40002] 失败 原因：保存失败")));
  }
}

TEST_F(BlackWhiteListCommandsTest, AListThatCannotBeReadIsNeverSaidToLackTheQQ) {
  const struct {
    std::string file, remove, lookUp;
  } lists[] = {{kBlackList, "删黑", "查黑"},
               {kWhiteList, "删白", "查白"},
               {kGlobalBlackList, "全局删黑", "查黑"},
               {kGlobalWhiteList, "全局删白", "查白"}};
  // Only what was asked for is named: sign-in goes on without its file.
  data.Block(GroupFile("签到系统"));
  for (const auto& [file, remove, lookUp] : lists) {
    const bool global = remove.starts_with("全局");
    data.Block(file);
    EXPECT_EQ(Say(Lowest(global), remove + "50002"),
              (Acts{LoggedReadFailure(file),
                    Answer(global, remove + "50002(昵称50002)失败 原因：读取失败")}))
        << file;
    EXPECT_EQ(Say(kAdmin, lookUp + "50002"),
              (Acts{LoggedReadFailure(file), Said("[@40002] 失败 原因：读取失败50002(昵称50002)")}))
        << file;
    data.Unblock(file);
  }
  // What a list that can be read holds is still told.
  data.Block(kBlackList);
  data.Write(kGlobalBlackList, "50002\r\n");
  EXPECT_EQ(Say(kAdmin, "查黑50002"), Acts{Said("[@40002] 在全局黑名单找到QQ：50002(昵称50002)")});
  EXPECT_EQ(Say(kAdmin, "批量加黑50001\n50002"),
            (Acts{LoggedReadFailure(kBlackList), Said("[@40002] 操作失败")}));
  // Without the list of owners, the sender may be one, whom nobody is protected from.
  const std::string owners = "10001\\主人系统\\配置.ini";
  data.Block(owners);
  EXPECT_EQ(Say(kSuperAdmin, "全局加黑40001"),
            (Acts{LoggedReadFailure(owners),
                  Answer(true, "全局加黑40001(昵称40001)失败 原因：读取失败")}));
}

}  // namespace
}  // namespace suiming
