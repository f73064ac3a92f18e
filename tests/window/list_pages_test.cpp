#include "services/questions.h"
#include "window_test.h"

namespace suiming::window {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kTimedFile = "定时系统\\定时.ini";
constexpr std::string_view kForwardFile = "信息转发\\信息转发.ini";

class ListPagesTest : public WindowTest {
 protected:
  using Typed = std::vector<std::pair<std::string, std::string>>;

  // The names of the controls are given without the page's prefix.
  void Type(const Typed& boxes) {
    for (const auto& [box, text] : boxes) Shown().SetText(page + box, text);
  }
  Texts Click(std::string_view control) { return Press(Concat(page, control)); }
  Texts Add(const Typed& boxes) {
    Type(boxes);
    return Click("添加");
  }
  void Pick(std::string_view list, std::optional<size_t> row) {
    Shown().List(Concat(page, list)).selected = row;
    Click(list);
  }
  Texts Listed(std::string_view list) { return Rows(Concat(page, list)); }
  std::string Boxes(const Texts& names) {
    Texts texts;
    for (const std::string& name : names) texts.push_back(Shown().Text(page + name));
    return Join(texts, "|");
  }

  void OpenAt(std::string_view prefix) {
    Open();
    page = prefix;
  }

  std::string page;
};

TEST_F(ListPagesTest, MenusGoBothWaysBetweenChatAndPage) {
  OpenAt("群管菜单_");
  EXPECT_EQ(Listed("菜单").size(), 25U);
  EXPECT_FALSE(data.Has(GroupFile("菜单")));

  Say(kAdmin, "开启菜单");
  Open();
  EXPECT_EQ(Listed("菜单").size(), 24U);
  EXPECT_THAT(Listed("菜单")[3], StartsWith("4|问答系统|◇  ━━问答系统━━  ◇[换行]查群问答"));
  EXPECT_TRUE(Shown().IsChecked("群管菜单_菜单开关"));

  Click("使用默认");
  EXPECT_THAT(Add({{"指令", "群规"}}), IsEmpty());
  Add({{"回复语句", "一\r\n二\n三"}});
  EXPECT_EQ(Listed("菜单").back(), "26|群规|一[换行]二[换行]三");
  EXPECT_EQ(Say(kMember, "群规"), Acts());
  EXPECT_EQ(Click("保存配置"), kSaved);
  EXPECT_EQ(Say(kMember, "群规"), Acts{Said("一\r\n二\r\n三")});
}

TEST_F(ListPagesTest, SaveReplacesTheSectionWithTheRowsAsTheyAreShown) {
  data.Write(
      GroupFile("菜单"),
      "[菜单]\r\na=甲[+]一[换行]二[+]多\r\nb=残\r\nc=乙[+]2\r\n菜单9=丙[+]3\r\n[别的]\r\nk=v\r\n");
  OpenAt("群管菜单_");
  EXPECT_THAT(Listed("菜单"), ElementsAre("1|甲|一[换行]二", "||", "3|乙|2", "4|丙|3"));

  Pick("菜单", 0);
  EXPECT_EQ(Boxes({"指令", "回复语句"}), "甲|一\r\n二");
  Type({{"指令", "改\n名"}});
  Click("修改");
  Pick("菜单", 2);
  Click("删除");
  Click("删除");  // Nothing is selected any more, for this click and the next.
  Click("修改");
  EXPECT_THAT(Listed("菜单"), ElementsAre("1|改名|一[换行]二", "2||", "3|丙|3"));
  Pick("菜单", std::nullopt);
  EXPECT_EQ(Boxes({"指令", "回复语句"}), "|");

  Click("保存配置");
  EXPECT_EQ(data.Read(GroupFile("菜单")),
            "[菜单]\r\n菜单1=改名[+]一[换行]二\r\n菜单3=丙[+]3\r\n[别的]\r\nk=v\r\n"
            "[配置]\r\n是否开启=2\r\n");
}

TEST_F(ListPagesTest, EachListRefusesAMissingFieldAndASeparator) {
  struct Refusals {
    std::string page, list;
    Typed complete;  // The first box is required.
    Texts whenMissing;
  };
  const Typed question = {{"问", "a"}, {"答", "b"}};
  Open();
  for (const Refusals& each : std::vector<Refusals>{
           {"群管菜单_", "菜单", {{"回复语句", "a"}, {"指令", "b"}}, {}},
           {"词汇检测_", "词汇列表", {{"关键词", "a"}}, {"您有未填写信息 请补全信息后添加"}},
           {"问答系统_群聊", "问答", question, {"问答不可为空"}},
           {"问答系统_好友", "问答", question, {"问答不可为空"}},
           {"问答系统_群临时", "问答", question, {"问答不可为空"}},
           {"信息转发_", "转发列表", {{"发送群", "1"}, {"监控群", "2"}}, {"监控发送群不可留空"}},
           {"定时系统_",
            "定时列表",
            {{"发送目标", "1"}, {"分", "2"}},
            {"添加失败，您有未填写选项"}},
       }) {
    SCOPED_TRACE(each.page);
    page = each.page;
    EXPECT_THAT(Add(each.complete), IsEmpty());
    const Texts before = Listed(each.list);
    Pick(each.list, before.size() - 1);
    for (const char* button : {"添加", "修改"}) {
      Type({{each.complete[0].first, ""}});
      EXPECT_EQ(Click(button), each.whenMissing);
      Type({{each.complete[0].first, "a[+]b"}});
      EXPECT_THAT(Click(button), ElementsAre("内容不可包含[+]"));
    }
    EXPECT_EQ(Listed(each.list), before);
  }
}

TEST_F(ListPagesTest, KeywordsAndTheirDefaultsGoBothWaysBetweenChatAndPage) {
  Say(kAdmin, "添加违禁词代练");
  OpenAt("词汇检测_");
  EXPECT_THAT(Listed("词汇列表"), ElementsAre("1|代练|撤回|不回复|1|假"));
  EXPECT_EQ(Boxes({"处理方式", "回复方式", "回复内容"}),
            "撤回|不回复|[at发言QQ]\r\n[头像]\r\n触发关键词([触发关键词])已被[操作]");

  Add({{"关键词", "广告"},
       {"处理方式", "禁言"},
       {"禁言时间", "10"},
       {"回复方式", "群内"},
       {"回复内容", "别发\r\n[操作]"}});
  Shown().SetChecked("词汇检测_通知主人", true);
  Type({{"回复内容", ""}});
  EXPECT_EQ(Click("保存"), kSaved);
  EXPECT_EQ(Say(kMember, "看广告"),
            Acts({"禁言群成员 10001 555555 50001 600", Said("别发\r\n禁言10分钟")}));
  EXPECT_THAT(
      data.Read(GroupFile("关键词")),
      HasSubstr("[默认配置]\r\n回复方式=群内\r\n禁言时间=10\r\n回复内容=[空]\r\n"
                "处理方式=禁言10分钟\r\n通知主人=真\r\n默认配置=禁言[+]群内[+][空][+]真\r\n"));

  Say(kAdmin, "添加违禁词刷单");
  Open();
  EXPECT_EQ(Listed("词汇列表").back(), "3|刷单|禁言10分钟|群内|[空]|真");
  EXPECT_EQ(Boxes({"处理方式", "禁言时间", "回复方式", "回复内容"}), "禁言|10|群内|");
}

TEST_F(ListPagesTest, TheKeywordPageDeletesShortRulesAndKeepsUnknownChoices) {
  const std::string first = "[关键词]\r\na=甲[+]警告并撤回并禁言30分钟[+]私聊[+][空][+]真\r\n";
  const std::string last = "c=\r\nd=乙[+]警告[+]否[+]x[+]假\r\n";
  data.Write(GroupFile("关键词"), first + "b=残[+]撤回[+]群内[+]x[+]\r\n" + last);
  OpenAt("词汇检测_");
  EXPECT_EQ(data.Read(GroupFile("关键词")), first + last);
  EXPECT_THAT(Listed("词汇列表"), ElementsAre(StartsWith("1|甲"), StartsWith("4|乙")));

  const Texts boxes = {"关键词", "处理方式", "禁言时间", "回复方式", "回复内容"};
  Pick("词汇列表", 0);
  Pick("词汇列表", std::nullopt);
  EXPECT_EQ(Boxes(boxes), "甲|警告并撤回并禁言|30|私聊|");
  EXPECT_TRUE(Shown().IsChecked("词汇检测_通知主人"));
  Pick("词汇列表", 1);
  Click("修改");
  EXPECT_EQ(Listed("词汇列表")[1], "2|乙|警告|否|x|假");
}

TEST_F(ListPagesTest, AKeywordActionInOtherWordsKeepsItsMinutes) {
  Say(kAdmin, "指令添加违禁词处理方式禁言10分钟并撤回");
  Say(kAdmin, "添加违禁词广告");
  OpenAt("词汇检测_");
  Pick("词汇列表", 0);
  Click("修改");
  EXPECT_EQ(Click("保存"), kSaved);
  EXPECT_THAT(Listed("词汇列表"), ElementsAre(StartsWith("1|广告|禁言10分钟并撤回|")));
  EXPECT_EQ(Stored(GroupFile("关键词"), "默认配置", "处理方式"), "禁言10分钟并撤回");
}

TEST_F(ListPagesTest, ASeparatorInTheKeywordDefaultsShiftsNoField) {
  OpenAt("词汇检测_");
  for (const Typed& boxes :
       {Typed{{"回复内容", "a[+]真"}},
        Typed{{"回复内容", "a"}, {"处理方式", "禁言"}, {"禁言时间", "1[+]"}}}) {
    Type(boxes);
    EXPECT_THAT(Click("保存"), ElementsAre("内容不可包含[+]"));
  }
  EXPECT_FALSE(data.Has(GroupFile("关键词")));

  data.Write(GroupFile("关键词"), "[默认配置]\r\n处理方式=[+]踢出\r\n回复内容=a[+]真\r\n");
  Say(kAdmin, "添加违禁词广告");
  EXPECT_EQ(Stored(GroupFile("关键词"), "关键词", "关键词1"), "广告[+]撤回[+]不回复[+]a[+]假");
}

TEST_F(ListPagesTest, GroupQuestionsGoBothWaysAndAnAddReplacesItsDuplicate) {
  Say(kAdmin, "添加精准问问几点答三点");
  Say(kAdmin, "添加模糊问问几点答不知道");
  OpenAt("问答系统_群聊");
  EXPECT_THAT(Listed("问答"), ElementsAre("1|几点|精准|三点", "2|几点|模糊|不知道"));

  Pick("问答", 0);
  Add({{"答", "四点\r\n整"}, {"延迟", "250"}});
  EXPECT_THAT(Listed("问答"), ElementsAre("1|几点|模糊|不知道", "2|几点|精准|四点[换行]整"));
  Pick("问答", 0);
  Click("删除");
  EXPECT_THAT(Click("保存"), IsEmpty());
  EXPECT_EQ(Say(kMember, "几点"), Acts{Said("四点\r\n整")});
  EXPECT_EQ(clock.Elapsed(), 250ms);
}

TEST_F(ListPagesTest, PrivateQuestionsAreTheRobotsOrTheTickedGroups) {
  Put("10001\\问答系统\\好友问答.ini", "好友问答", "x", "旧[+]精准[+]答");
  data.Write(GroupFile("问答系统"), "[群临时问答]\r\na=问[+]精准\r\nb=旧[+]模糊[+]答\r\n");
  OpenAt("问答系统_好友");
  Add({{"问", "你好"}, {"答", "好友好"}});
  Click("保存");
  EXPECT_THAT(desktop.asked, IsEmpty());
  EXPECT_THAT(Listed("问答"), ElementsAre("1|旧|精准|答", "2|你好|精准|好友好"));
  AnswerFriendQuestion(GetContext(), kRobot, kMember, "你好");
  EXPECT_EQ(TakeActs(), Acts{Told(kMember, "好友好")});

  page = "问答系统_群临时";
  EXPECT_THAT(Listed("问答"), ElementsAre("2|旧|模糊|答"));
  Add({{"问", "在"}, {"模式", "模糊"}, {"答", "在的"}});
  Tick("超级列表框_群号列表", {1});
  desktop.answer = true;
  Click("保存");
  for (const GroupNumber number : {kGroup, kOtherGroup}) {
    Group group(GetContext(), kRobot, number);
    AnswerGroupTempQuestion(group, kMember, "在吗");
  }
  EXPECT_EQ(TakeActs(), Acts{"发送群临时消息 10001 666666 50001 在的"});
}

TEST_F(ListPagesTest, AForwardingRuleActsOnceItIsSaved) {
  data.Write(kForwardFile, "[信息转发]\r\na=1[+]2[+]3\r\nb=1[+]2[+]空[+]4[+]空[+]6[+]前\r\n");
  OpenAt("信息转发_");
  EXPECT_THAT(Listed("转发列表"), ElementsAre("||||||||", "2|1|2|空|4|空|6|空|空"));
  Add({{"监控群", "555555"}, {"发送群", "666666"}, {"替换词", "甲*乙"}, {"转发前缀", "前\r\n"}});
  Choose("组合框2", "666666——二群");  // The list is nobody's, so it is not loaded anew.
  EXPECT_THAT(Click("保存"), IsEmpty());
  EXPECT_EQ(data.Read(kForwardFile),
            "[信息转发]\r\n信息转发2=1[+]2[+]空[+]4[+]空[+]6[+]空[+]空\r\n"
            "信息转发3=555555[+]空[+]空[+]空[+]甲*乙[+]666666[+]前[换行][+]空\r\n");
  EXPECT_EQ(Say(kMember, "甲"), Acts{Said("前\r\n乙", kOtherGroup)});

  const Texts boxes = {"监控群", "监控QQ", "屏蔽词", "关键词", "替换词", "发送群", "转发前缀"};
  Pick("转发列表", 1);
  EXPECT_EQ(Boxes(boxes), "1|2||4||6|");
  Pick("转发列表", 2);
  EXPECT_EQ(Boxes(boxes), "555555||||甲*乙|666666|前\r\n");
}

TEST_F(ListPagesTest, TimedTasksGoBothWaysAndOpeningStartsTheOneLoop) {
  Put(kTimedFile, "定时", "定时信息1", "5分[+]群信息[+]1[+]残");
  Say(kSuperAdmin, "添加定时任务15号0点0分 全体禁言");
  Open();
  OpenAt("定时系统_");
  EXPECT_THAT(Listed("定时列表"), ElementsAre("1|10001|555555|15日0时0分|全体禁言|全体禁言"));

  EXPECT_THAT(Add({{"日", "05"}, {"分", "31"}, {"发送目标", "666666"}, {"发送内容", "早\r\n安"}}),
              ElementsAre("添加失败，您有未填写选项"));
  Add({{"时", "08"}});
  EXPECT_EQ(Boxes({"日", "时", "分"}), "5|8|31");
  Add({{"日", ""}, {"时", ""}, {"分", "00"}, {"发送类型", "全体解禁"}});
  EXPECT_THAT(Click("保存"), IsEmpty());
  EXPECT_EQ(Stored(kTimedFile, "定时", "定时信息3"), "0分[+]全体解禁[+]666666[+]全体解禁[+]10001");
  EXPECT_EQ(Advance(1min), Acts{Said("早\r\n安", kOtherGroup)});

  const Texts boxes = {"日", "时", "分", "发送类型", "发送目标", "发送内容"};
  Pick("定时列表", 0);
  EXPECT_EQ(Boxes(boxes), "15|0|0|全体禁言|555555|早\r\n安");
  Type({{"日", ""}, {"发送类型", "好友信息"}, {"发送内容", ""}});
  Click("修改");
  Pick("定时列表", 2);
  EXPECT_EQ(Boxes(boxes), "||0|全体解禁|666666|");
  Pick("定时列表", 0);
  EXPECT_EQ(Boxes(boxes), "|0|0|好友信息|555555|");
  Click("保存");
  EXPECT_EQ(Stored(kTimedFile, "定时", "定时信息1"), "0时0分[+]好友信息[+]555555[+][+]10001");
  EXPECT_EQ(Say(kSuperAdmin, "关闭定时"), Acts{Said("[@30001]  关闭定时成功")});
}

TEST_F(ListPagesTest, AHandEditedEntryWithAnEmptyLastFieldSurvivesASave) {
  Put(kTimedFile, "定时", "定时信息1", "5分[+]群信息[+]555555[+]早[+][+]");
  OpenAt("定时系统_");
  EXPECT_THAT(Listed("定时列表"), ElementsAre("1||555555|5分|群信息|早"));
  EXPECT_THAT(Click("保存"), IsEmpty());
  EXPECT_EQ(Stored(kTimedFile, "定时", "定时信息1"), "5分[+]群信息[+]555555[+]早[+][+]");
  OpenAt("定时系统_");
  EXPECT_THAT(Listed("定时列表"), ElementsAre("1||555555|5分|群信息|早"));
}

TEST_F(ListPagesTest, TheCommandPageCompletesTheChosenGroupsFileOnly) {
  const std::string file = GroupFile("指令系统");
  Put(file, "权限配置", "全局踢出+对方QQ/at对方", "群管及以上");
  Put(file, "触发语句", "开启处理申请", "");
  Put(file, "回复配置", "开启处理申请", "好[换行]的");
  OpenAt("指令系统_");
  const Texts rows = Listed("指令列表");
  ASSERT_EQ(rows.size(), 293U);
  EXPECT_EQ(rows[0], "1|审核系统||*|");
  EXPECT_EQ(rows[1], "2|开启处理申请|开启处理申请|群管及以上|好[换行]的");
  EXPECT_THAT(rows[280], StartsWith("281|全局踢出|全局踢出+对方QQ/at对方|群管及以上|"));
  EXPECT_EQ(Boxes({"指令权限", "权限不足回复"}),
            "群管及以上|[at发言人]\r\n该指令当前可使用权限为[权限]，您无权使用该指令");

  const IniFile ini(data.Read(file));
  for (const char* section : {"权限配置", "触发语句", "回复配置"}) {
    EXPECT_EQ(ini.Entries(section).size(), 276U);
  }
  EXPECT_EQ(ini.Get("权限配置", "全局踢出+对方QQ/at对方"), "群管及以上");
  EXPECT_EQ(ini.Get("触发语句", "开启处理申请"), "开启处理申请");
  EXPECT_EQ(ini.Get("配置", "权限不足提示"), "");
  EXPECT_FALSE(data.Has(GroupFile("指令系统", kOtherGroup)));

  host.SetGroups(kRobot, {});
  Open();
  EXPECT_FALSE(data.Has(GroupFile("指令系统", 0)));
}

TEST_F(ListPagesTest, SettingACommandOrTheTickedLevelsActsAtOnce) {
  OpenAt("指令系统_");
  Pick("指令列表", 0);
  EXPECT_EQ(Boxes({"指令", "指令权限", "回复"}), "审核系统|群管及以上|");
  Type({{"指令", "改"}});
  Click("设置");
  EXPECT_EQ(Listed("指令列表")[0], "1|审核系统||*|");

  Pick("指令列表", 1);
  Type({{"指令", "审核"}, {"指令权限", "成员及以上"}, {"回复", "已\r\n开"}});
  EXPECT_THAT(Click("设置"), IsEmpty());
  EXPECT_EQ(Say(kMember, "审核"), Acts{Said("已\r\n开")});

  Tick("指令系统_指令列表", {0, 1});
  Type({{"指令权限", "停用"}});
  Click("设置权限");
  EXPECT_EQ(Say(kOwner, "审核"), Acts());
  EXPECT_EQ(Say(kAdmin, "关闭处理申请"), Acts{Said("[@40002] 关闭成功！")});
  EXPECT_EQ(Listed("指令列表")[0], "1|审核系统||停用|");

  const Texts before = Listed("指令列表");
  data.Block(GroupFile("指令系统"));
  Type({{"指令权限", "主人"}});
  EXPECT_EQ(Click("设置"), kFailed);
  EXPECT_EQ(Click("设置权限"), kFailed);
  EXPECT_EQ(Listed("指令列表"), before);
}

TEST_F(ListPagesTest, SavingTheCommandsCopiesThemWithTheSuperAdministrators) {
  const std::string other = GroupFile("指令系统", kOtherGroup);
  Put(GroupFile("指令系统"), "触发语句", "清屏", "刷屏");
  Put(other, "针对", "50001", "1");
  OpenAt("指令系统_");
  Type({{"超管", "30001|30002"}, {"权限不足回复", "不\r\n行"}});
  Tick("超级列表框_群号列表", {1});
  desktop.answer = true;
  EXPECT_THAT(Click("保存配置"), IsEmpty());

  EXPECT_EQ(Stored(other, "触发语句", "清屏"), "刷屏");
  EXPECT_EQ(Stored(other, "权限配置", "开启群管"), "超管及以上");
  EXPECT_EQ(Stored(other, "回复配置", "清空问答"), "[at发言人] 清空成功！");
  EXPECT_EQ(Stored(other, "超管", "超管"), "30001|30002");
  EXPECT_EQ(Stored(other, "配置", "是否提示权限不足"), "2");
  EXPECT_EQ(Stored(other, "配置", "权限不足提示"), "不[换行]行");
  EXPECT_EQ(Stored(other, "针对", "50001"), "1");
}

TEST_F(ListPagesTest, TheManagementMenuSwitchesMenusAndSeedsThemWhereThereAreNone) {
  Put(GroupFile("菜单"), "菜单", "x", "甲[+]乙");
  Open();
  Tick("超级列表框_管理", {0, 1});
  const auto choose = [this](std::string_view item) {
    desktop.menuChoice = item;
    window->RightClick("超级列表框_管理");
    return Shown().List("超级列表框_管理").rows.at(1).cells.at(9);
  };
  EXPECT_EQ(choose("开启选中菜单"), "已开启");
  EXPECT_EQ(Say(kMember, "甲"), Acts{Said("乙")});
  EXPECT_EQ(Say(kMember, "菜单"), Acts());
  EXPECT_EQ(choose("关闭选中菜单"), "未开启");
  EXPECT_EQ(Say(kMember, "甲"), Acts());
  EXPECT_THAT(Stored(GroupFile("菜单", kOtherGroup), "菜单", "菜单24"), StartsWith("名片管理[+]"));
}

TEST_F(ListPagesTest, TheToolsChangeNothingWithoutARowOrAFile) {
  OpenAt("其他_");
  EXPECT_EQ(Listed("变量表").size(), 27U);
  desktop.menuChoice = "复制变量";
  EXPECT_THAT(Click("变量表"), IsEmpty());
  EXPECT_EQ(desktop.clipboard, std::nullopt);

  window->Drop("其他_图片代码", "D:\\图\\a b.png");
  Click("选择图片");
  EXPECT_EQ(Boxes({"图片代码"}), "[picFile,path=D:\\图\\a b.png]");
}

}  // namespace
}  // namespace suiming::window
