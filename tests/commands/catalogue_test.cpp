#include "commands/catalogue.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "chat/command.h"
#include "settings/default_menus.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

using testing::ElementsAre;

// By their positions in the window's list, where each category takes one as well.
std::map<int, CatalogueEntry> Positions(std::vector<std::string>* categories = nullptr) {
  std::map<int, CatalogueEntry> entries;
  int position = 0;
  for (const CommandCategory& category : CommandCatalogue()) {
    ++position;
    if (categories) categories->push_back(Concat(position, category.name));
    for (const CatalogueEntry& entry : category.commands) entries[++position] = entry;
  }
  return entries;
}

TEST(CatalogueTest, ListsEachCommandOnceUnderItsCategory) {
  std::vector<std::string> categories;
  const auto entries = Positions(&categories);
  EXPECT_THAT(categories,
              ElementsAre("1审核系统", "17进群操作", "24进群验证", "36提示系统", "55邀请系统",
                          "73发言检测", "107词汇检测", "116问答系统", "122签到系统", "139黑白名单",
                          "182防撤回", "191闪照还原", "200特殊撤回", "234名片管理", "241人数控制",
                          "255定时系统", "261指令系统"));
  std::set<std::string_view> keys;
  for (const auto& [position, entry] : entries) keys.insert(entry.key);
  EXPECT_EQ(entries.size(), 276U);
  EXPECT_EQ(keys.size(), 276U);
  EXPECT_FALSE(keys.contains("开启菜单") || keys.contains("关闭菜单"));
}

TEST(CatalogueTest, NoCommandThatReachesBeyondItsGroupIsLeftToAdministrators) {
  std::map<std::string_view, std::vector<int>> byLevel;
  for (const auto& [position, entry] : Positions())
    byLevel[NameOf(entry.level)].push_back(position);
  EXPECT_THAT(byLevel["成员及以上"], ElementsAre(56, 57, 60));
  EXPECT_THAT(byLevel["超管及以上"],
              ElementsAre(146, 147, 148, 149, 152, 153, 160, 161, 162, 163, 173, 174, 177, 178, 179,
                          180, 181, 249, 250, 256, 257, 258, 259, 260, 262, 272, 273, 281));
  EXPECT_THAT(byLevel["主人"], ElementsAre(269, 270, 271));
  EXPECT_EQ(byLevel["群管及以上"].size(), 242U);
}

TEST(CatalogueTest, HasItsOwnWordingForSomeRepliesAndTheCommandsOwnForTheRest) {
  const auto entries = Positions();
  const std::map<int, std::string_view> expected = {
      {7, "拒绝等级低于*进群|拒绝等级低于|[at发言人] 设置成功！"},
      {57, "我的邀请|我的邀请|此类指令请前往该功能进行自定义"},
      {58, "查询邀请+对方QQ/at对方|查询邀请|此类指令请前往该功能进行自定义"},
      {59, "查邀请人+对方QQ/at对方|查邀请人|此类指令请前往该功能进行自定义"},
      {109, "添加违禁词*|添加违禁词|[at发言人] 添加成功！"},
      {111, "指令添加违禁词处理方式*|指令添加违禁词处理方式|[at发言人] 设置成功！"},
      {112, "指令添加违禁词回复方式*|指令添加违禁词回复方式|[at发言人] 设置成功！"},
      {113, "指令添加违禁词回复内容*|指令添加违禁词回复内容|[at发言人] 设置成功！"},
      {114, "指令添加违禁词开启通知主人|指令添加违禁词开启通知主人|[at发言人] 设置成功！"},
      {115, "指令添加违禁词关闭通知主人|指令添加违禁词关闭通知主人|[at发言人] 设置成功！"},
      {117, "查群问答|查群问答|[at发言人] [问答数据]"},
      {120, "添加精准问问*答*|添加精准问|[at发言人] 添加成功！"},
      {124, "开启签到|开启签到|[at发言人] 开启成功！"},
      {126, "开启签到点赞|开启签到点赞|[at发言人] 开启成功！"},
      {128, "开启签到红包|开启签到红包|[at发言人] 开启成功！"},
      {130, "开启签到成功提示|开启签到成功提示|[at发言人] 开启成功！"},
      {132, "开启签到失败提示|开启签到失败提示|[at发言人] 开启成功！"},
      {269, "设置超管+对方QQ/at对方|设置超管|[at发言人] 设置超管[被操作QQ]([被操作昵称])[结果]"},
      {270, "删除超管+对方QQ/at对方|删除超管|[at发言人] 删除超管[被操作QQ]([被操作昵称])[结果]"},
      {284, "复制+目标群号+群配置到本群|群配置到本群|[at发言人] 复制[群号]配置到本群成功"},
      {293, "撤回信息+条数|撤回信息|[at发言人] [撤回结果]"},
  };
  for (const auto& [position, text] : expected) {
    const CatalogueEntry& entry = entries.at(position);
    EXPECT_EQ(Join({entry.key, entry.trigger, entry.reply}, "|"), text);
  }
  EXPECT_EQ(entries.at(266).reply,
            "框架QQ：[框架QQ]([昵称])[换行]登录状态：[登录状态][换行]收到信息：[收到信息]条[换行]"
            "发送信息：[发送信息]条[换行]收发速度：[收发速度][换行]在线时间：[在线时间][换行]"
            "当前等级：[当前等级][换行]今日活跃：[今日活跃][换行]今日成长：[今日成长]天[换行]"
            "距离升级：[距离升级]天");
}

TEST(CatalogueTest, TheBuiltInMenusNameOnlyCommandsThatExist) {
  const auto wordOf = [](std::string_view usage) {
    return usage.substr(0, std::min(Find(usage, "*"), Find(usage, "+")));
  };
  std::set<std::string_view> words;
  for (const Command* command : AllCommands()) words.insert(wordOf(command->key));

  std::vector<std::string_view> others;
  for (const auto& [title, content] : DefaultMenus()) {
    if (title == "菜单") continue;
    for (const std::string_view line : Split(content, "[换行]")) {
      const bool exists = words.contains(ReplaceAll(wordOf(line), "开启/关闭", "开启")) &&
                          words.contains(ReplaceAll(wordOf(line), "开启/关闭", "关闭"));
      if (!exists && !line.starts_with("◇")) others.push_back(line);
    }
  }
  EXPECT_THAT(others,
              ElementsAre("下页发送“发言检测二”", "上一页发送“发言检测”", "签到/打卡",
                          "加群+群号<私聊使用>", "退群+群号<私聊使用>", "加好友+QQ<私聊使用>",
                          "删好友+QQ<私聊使用>", "回复+信息ID+回复内容<收到私聊时使用>",
                          "同意/拒绝+处理ID<事件通知主人时使用>"));
}

}  // namespace
}  // namespace suiming
