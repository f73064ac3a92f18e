#include "support/plugin_test.h"

namespace suiming {
namespace {

class ModerationCommandsTest : public PluginTest {
 protected:
  // What an administrator is told.
  std::string Answer(std::string_view command) {
    const Acts acts = Say(kAdmin, command);
    return acts.empty() ? "" : TextBetween(acts.back(), "[@40002] ", " false");
  }

  const std::string config = GroupFile("违规检测");
  const std::string keywords = GroupFile("关键词");
};

// The checks' own tests show that a command reaches its check; stored files need the right keys.
TEST_F(ModerationCommandsTest, SwitchesStoreUnderTheKeysOfExistingFiles) {
  const struct {
    std::string_view name, section, key;
  } switches[] = {
      {"字符检测", "群内提示", "文字检测开关"},
      {"刷屏检测", "群内提示", "限制发言"},
      {"警告功能", "群内提示", "警告模式"},
      {"违规信息通知", "群内提示", "违规信息通知QQ"},
      {"防撤回", "群内提示", "防撤回检测开关"},
      {"防撤回通知QQ", "群内提示", "撤回信息通知QQ"},
      {"防撤回跳过管理层", "群内提示", "防撤回跳过管理层"},
      {"闪照还原通知QQ", "群内提示", "闪照信息通知QQ"},
      {"厘米秀撤回", "群内提示", "厘米秀信息撤回"},
      {"回复撤回", "群内提示", "回复信息撤回"},
      {"xml信息撤回", "特殊撤回", "XML信息撤回"},
      {"发言检测名片", "群内提示", "名片检测开关"},
  };
  for (const auto& [name, section, key] : switches) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Answer(Concat("开启", name)), "开启成功！");
    EXPECT_EQ(Stored(config, section, key), "1");
    EXPECT_EQ(Answer(Concat("关闭", name)), "关闭成功！");
    EXPECT_EQ(Say(kMember, Concat("开启", name)), Acts());
    EXPECT_EQ(Stored(config, section, key), "2");
  }
}

TEST_F(ModerationCommandsTest, ValuesAreStoredOnOneLine) {
  const struct {
    std::string_view command, section, key, value;
  } values[] = {
      {"限制行数五行\r\n[x]\r\ny=1", "群内提示", "行数检测限制数", "五行"},
      {"设置违规信息通知[@88888]", "通知QQ", "违规信息通知QQ", "[@88888]"},
      {"设置防撤回通知QQ[@88888]", "通知QQ", "撤回信息通知QQ", "88888"},
      {"设置闪照还原通知QQ00012", "通知QQ", "闪照信息通知QQ", "00012"},
      {"设置防撤回提示语句a\r\n\\u005Bb\\u005d", "群内提示", "防撤回检测提示语句", "a[换行][b]"},
  };
  for (const auto& [command, section, key, value] : values) {
    EXPECT_EQ(Answer(command), "设置成功！");
    EXPECT_EQ(Stored(config, section, key), value);
  }
  EXPECT_EQ(Answer("设置防撤回通知QQ1234"), "");
}

TEST_F(ModerationCommandsTest, ANewKeywordRuleHasFiveFieldsAndAKeyOfItsOwn) {
  data.Write(keywords, "[关键词]\r\n关键词3=甲[+]a[+]b[+]c[+]d\r\n关键词2=\r\n");
  EXPECT_EQ(Answer("添加违禁词乙[+]踢出"), "添加成功");
  for (const char* empty :
       {"添加违禁词", "添加违禁词[+]丙", "添加违禁词\n丙", "指令添加违禁词处理方式[+]踢出"}) {
    EXPECT_EQ(Answer(empty), "") << empty;
  }
  for (const char* command :
       {"指令添加违禁词处理方式踢出[+]x", "指令添加违禁词回复方式群内", "指令添加违禁词回复方式",
        "指令添加违禁词回复内容a\nb\\u005b+\\u005dx"}) {
    EXPECT_EQ(Answer(command), "设置成功") << command;
  }
  EXPECT_EQ(Answer("添加违禁词丙\n丁"), "添加成功");
  EXPECT_EQ(Stored(keywords, "关键词", "关键词4"), "乙[+]撤回[+]不回复[+]1[+]假");
  EXPECT_EQ(Stored(keywords, "关键词", "关键词5"), "丙[+]踢出[+]不回复[+]a[换行]b[+]假");
  EXPECT_EQ(Answer("查违禁词"), "本群违禁词：甲|乙|丙");

  data.Block(keywords);
  EXPECT_EQ(Answer("添加违禁词戊"), "失败 原因：保存失败");
}

TEST_F(ModerationCommandsTest, DeletesAWholeWordFromEveryRule) {
  data.Write(keywords,
             "[关键词]\r\n1=广告|東|加群[+]a[+]b[+]c[+]d[+]e[+]\r\n2=广告[+]a[+]b[+]c[+]d\r\n");
  EXPECT_EQ(Answer("删除违禁词广"), "删除失败 原因：未找到违禁词");
  EXPECT_EQ(Answer("删除违禁词广告"), "删除成功");
  EXPECT_EQ(Answer("删除违禁词加群"), "删除成功");
  EXPECT_EQ(data.Read(keywords), "[关键词]\r\n1=東|[+]a[+]b[+]c[+]d[+]e[+]\r\n");
  EXPECT_EQ(Answer("删除违禁词東"), "删除成功");
  EXPECT_EQ(data.Read(keywords), "[关键词]\r\n");
}

}  // namespace
}  // namespace suiming
