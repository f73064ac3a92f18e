#include "support/plugin_test.h"

namespace suiming {
namespace {

class JoinCommandsTest : public PluginTest {
 protected:
  std::string Value(std::string_view key) { return Stored(GroupFile("进群验证"), "进群验证", key); }
};

TEST_F(JoinCommandsTest, EachCommandStoresItsValue) {
  const struct {
    std::string_view message, key, value;
  } cases[] = {
      {"开启处理申请", "处理验证", "1"},
      {"关闭处理申请", "处理验证", "2"},
      {"设置进群申请同意", "有人申请进群时", "同意"},
      {"设置进群申请拒绝", "有人申请进群时", "拒绝"},
      {"设置进群申请忽略", "有人申请进群时", "忽略"},
      {"拒绝等级低于16进群", "禁止等级低于进群", "16"},
      {"拒绝等级低于进群", "禁止等级低于进群", ""},
      {"拒绝昵称包含代刷进群", "禁止昵称进群", "代刷|"},
      {"拒绝昵称包含東\n某进群", "禁止昵称进群", "東|代刷|"},
      {"拒绝签名包含广告|招人进群", "禁止签名进群", "广告|招人|"},
      {"拒绝重复加群777进群", "禁止存在群进群", "777|"},
      {"同意理由包含暗号进群", "理由包含", "暗号|"},
      {"拒绝签名进群理由甲", "禁止签名进群理由", "甲"},
      {"拒绝重复加群理由请勿重复进群", "禁止存在群进群理由", "请勿重复进群"},
      {"拒绝等级进群理由丙", "禁止等级低于进群理由", "丙"},
      {"拒绝昵称进群理由丁", "禁止昵称进群理由", "丁"},
      {"自动拒绝加群理由戊", "自动拒绝理由", "戊"},
      {"设置进群红包100分", "红包金额", "100"},
      {"设置进群禁言600秒", "禁言时间", "600"},
      {"设置进群名片[昵称]", "名片格式", "[昵称]"},
      {"关闭进群红包", "红包金额", ""},
      {"关闭进群禁言", "禁言时间", ""},
      {"关闭进群名片", "名片格式", ""},
      {"开启进群验证", "进群验证开关", "1"},
      {"关闭进群验证", "进群验证开关", "2"},
      {"设置验证方式为验证码", "验证方式", "验证码"},
      {"设置验证方式为发言验证", "验证方式", "发言验证"},
      {"设置验证方式为自定义文本验证", "验证方式", "自定义文本验证"},
      {"设置进群验证时间60秒", "验证时间", "60"},
      {"设置自定义文本我是真人", "自定义验证语句", "我是真人"},
      {"设置进群验证提示甲\r\n乙", "验证语句", "甲[换行]乙"},
      {"设置验证成功提示\\u005b昵称\\u005d好", "验证成功语句", "[昵称]好"},
      {"设置验证失败提示再见", "验证失败语句", "再见"},
      {"开启人数控制", "人数控制开关", "1"},
      {"关闭人数控制", "人数控制开关", "2"},
      {"开启踢出后分群拉黑", "人数控制分群拉黑", "1"},
      {"开启全局白名单跳过人数控制", "人数控制全局白名单跳过", "1"},
      {"开启分群白名单跳过人数控制", "人数控制分群白名单跳过", "1"},
      {"设置限制人数5\r\n0", "禁止群人数超过", "50"},
      {"设置踢出发言最早的人吧", "群人数超过踢出", "发言最早"},
      {"设置踢出进群最早的人", "群人数超过踢出", "进群最早"},
  };
  for (const auto& [message, key, value] : cases) {
    const std::string_view verb =
        message.starts_with("开启") || message.starts_with("关闭") ? message.substr(0, 4) : "设置";
    EXPECT_EQ(Say(kMember, message), Acts()) << message;
    EXPECT_EQ(Say(kAdmin, message), Acts{Said(Concat("[@40002] ", verb, "成功！"))}) << message;
    EXPECT_EQ(Value(key), value) << message;
  }
}

TEST_F(JoinCommandsTest, AGroupsAdministratorCannotFeedTheGlobalBlackList) {
  EXPECT_EQ(Say(kAdmin, "开启踢出后全局拉黑"), Acts());
  EXPECT_EQ(Say(kSuperAdmin, "开启踢出后全局拉黑"), Acts{Said("[@30001] 开启成功！")});
  EXPECT_EQ(Value("人数控制全局拉黑"), "1");
}

TEST_F(JoinCommandsTest, NoCommandAddsTheEmptyWordThatMatchesEverybody) {
  for (const char* message : {"同意理由包含进群", "拒绝昵称包含进群", "拒绝签名包含进群",
                              "拒绝重复加群进群", "同意理由包含 进群", "同意理由包含\n暗号进群",
                              "同意理由包含暗号|进群", "同意理由包含|暗号进群"}) {
    EXPECT_EQ(Say(kAdmin, message), Acts()) << message;
  }
  EXPECT_FALSE(data.Has(GroupFile("进群验证")));
}

TEST_F(JoinCommandsTest, AReasonIsToldFromItsRuleByTheGroupsOwnTrigger) {
  Put(GroupFile("指令系统"), "触发语句", "拒绝重复加群理由*", "拒绝重复加群时说");
  Say(kAdmin, "拒绝重复加群时说别再进群");
  EXPECT_EQ(Value("禁止存在群进群理由"), "别再进群");
  EXPECT_EQ(Value("禁止存在群进群"), "");
}

}  // namespace
}  // namespace suiming
