/*
 * Tests the settings window's form pages against the files behind them. A table of pages is
 * expanded into pairs of control and key, and one test takes each pair through saving and loading.
 * The others cover line breaks and default texts, choices, the payment password, the black and
 * white lists, and the tables filled from files and host data. They work by control name: prepare
 * files, open the window, change or press something, then compare what is shown with what is
 * stored. Opening again makes the window load from the files, so that edits in the controls cannot
 * pass for loaded values.
 */
#include "settings/payment_password.h"
#include "window_test.h"

namespace suiming::window {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kOwnerFile = "10001\\主人系统\\配置.ini";

// Controls and their keys, as "control=key" with blanks between them. A control's name lacks the
// page's, and a key that equals it is left out.
struct StoredSection {
  // The section of the ini file. Switches are stored as "1" or "2", texts as typed.
  std::string_view name;
  std::string_view switches;
  std::string_view texts;
};

struct FormPage {
  std::string_view name;
  std::string file;
  // Whether saving answers with kSaved; the other pages are expected to say nothing.
  bool confirms;
  std::vector<StoredSection> sections;
};

// For example, "被踢出群通知=被踢通知主人" on the first page ties the control "主人系统_被踢出群通知" to the key 被踢通知主人
// in [配置]. An entry without "=", such as 使用配置, names both at once.
std::vector<FormPage> FormPages() {
  return {
      {"主人系统",
       std::string(kOwnerFile),
       true,
       {{"配置",
         "被踢出群通知=被踢通知主人 被群禁言通知=被禁言通知主人 被降管理通知=被降管通知主人 "
         "被升管理通知=被升管通知主人 进群开启群管 进群开启菜单 同意后发送信息=被加好友发送信息",
         "主人账号=主人 被邀处理=被邀请进群 被邀拒绝理由=被邀请进群拒绝理由 使用配置 "
         "私聊处理=收到私聊信息 收到私聊回复=直接回复语句 被加处理=被加好友 "
         "被加拒绝理由=被加好友拒绝理由 同意好友发送=被加好友发送信息内容"}}},
      {"审核系统",
       GroupFile("进群验证"),
       true,
       {{"进群验证", "处理申请=处理验证 进群验证=进群验证开关",
         "申请处理=有人申请进群时 申请拒绝理由=自动拒绝理由 拒绝昵称=禁止昵称进群 "
         "拒绝签名=禁止签名进群 拒绝等级=禁止等级低于进群 拒绝存在群=禁止存在群进群 "
         "同意理由=理由包含 存在群理由=禁止存在群进群理由 昵称理由=禁止昵称进群理由 "
         "签名理由=禁止签名进群理由 等级理由=禁止等级低于进群理由 修改名片=名片格式 禁言时间 "
         "赠送红包=红包金额 验证方式 验证时间 自定义语句=自定义验证语句 验证语句 "
         "成功语句=验证成功语句 失败语句=验证失败语句"}}},
      {"提示系统",
       GroupFile("提示系统"),
       true,
       {{"群内提示",
         "进群欢迎开关 进群私聊开关 下管提示开关 升管提示开关 被踢提示开关 退群提示开关",
         "进群欢迎语句 进群私聊语句 下管提示语句 升管提示语句 被踢提示语句 退群提示语句"}}},
      {"邀请系统",
       GroupFile("邀请系统"),
       true,
       {{"群内提示",
         "邀请进群开关=邀请进群提示开关 查邀请人开关=查邀请人提示开关 "
         "查询邀请开关=查询他人提示开关 我的邀请开关=查询邀请提示开关",
         "邀请进群提示=邀请进群提示语句 查邀请人提示=查邀请人提示语句 "
         "我的邀请提示=查询邀请提示语句 查询邀请提示=查询他人提示语句"}}},
      {"发言检测",
       GroupFile("违规检测"),
       true,
       {{"群内提示",
         "文字检测开关 行数检测开关 图片检测开关 警告模式开关=警告模式 重复检测开关=重复检测 "
         "限制发言开关=限制发言 违规信息通知QQ开关=违规信息通知QQ",
         "警告次数 警告提示 字符超过=文字检测限制数 行数超过=行数检测限制数 "
         "图片超过=图片检测限制张数 字符提示=文字检测提示语句 行数提示=行数检测提示语句 "
         "图片提示=图片检测提示语句 字符禁言=文字检测禁言分钟数 行数禁言=行数检测禁言分钟数 "
         "图片禁言=图片检测禁言分钟数 字符检测执行=文字检测执行 行数检测执行 图片检测执行 "
         "重复条数 重复执行 重复禁言 重复提示 限制时间 限制条数 限制执行 限制禁言 限制提示"},
        {"通知QQ", "", "违规信息通知QQ"}}},
      {"撤回系统",
       GroupFile("违规检测"),
       true,
       {{"群内提示",
         "防撤回开关=防撤回检测开关 防撤回跳过=防撤回跳过管理层 闪照还原开关 "
         "闪照还原跳过=闪照还原跳过管理层 撤回信息通知开关=撤回信息通知QQ "
         "闪照信息通知开关=闪照信息通知QQ 特殊撤回通知开关=特殊撤回通知QQ 二维码撤回 "
         "回复信息撤回 厘米秀信息撤回 包含at信息撤回=at信息撤回",
         "防撤回提示=防撤回检测提示语句 闪照还原提示=闪照还原提示语句"},
        {"通知QQ", "", "撤回信息通知QQ 闪照信息通知QQ 特殊撤回通知QQ"},
        {"特殊撤回",
         "XML信息撤回 成员打卡撤回 上传文件撤回 包含网址撤回 包含号码撤回 涂鸦信息撤回 "
         "视频信息撤回 红包信息撤回 包含图片撤回 语音信息撤回 小程序信息撤回",
         ""}}},
      {"签到系统",
       GroupFile("签到系统"),
       true,
       {{"配置", "允许签到 签到点赞 签到红包 签到成功开关=签到成功提示 签到失败开关=签到失败提示",
         "签到指令 红包金额 红包上限 每日上限 签到成功提示=成功提示 签到失败提示=失败提示"}}},
      {"黑白名单",
       GroupFile("黑白名单"),
       false,
       {{"分群黑白名单配置",
         "被踢拉黑 退群拉黑 拒绝黑名单进群 发言检测黑名单 白名单跳过检测 黑名单自检 "
         "全局黑名单自检 自检静默处理",
         "拒绝理由=拒绝进群理由 黑替换符=黑名单分割符 白替换符=白名单分割符"}}},
      {"全局黑白名单",
       "黑白名单\\配置.ini",
       true,
       {{"全局黑白名单配置", "被踢拉黑 退群拉黑 白名单跳过检测 拒绝黑名单进群=拒绝进群",
         "拒绝理由=黑名单拒绝进群理由"}}},
      {"名片检测",
       GroupFile("违规检测"),
       false,
       {{"群内提示", "名片检测=名片检测开关",
         "名片包含=违规名片 更改名片 禁言时间=名片检测禁言分钟数 名片检测执行 "
         "提示=名片检测提示语句"}}},
      {"人数控制",
       GroupFile("进群验证"),
       false,
       {{"进群验证",
         "_人数控制开关=人数控制开关 分群拉黑=人数控制分群拉黑 全局拉黑=人数控制全局拉黑 "
         "全局白名单跳过=人数控制全局白名单跳过 分群白名单跳过=人数控制分群白名单跳过",
         "人数=禁止群人数超过 踢出的人=群人数超过踢出"}}},
  };
}

// The section and key are views into the string literals of FormPages, so they stay valid after
// the page is gone. The control's name is put together and therefore owned.
struct Binding {
  std::string control;
  std::string_view section;
  std::string_view key;
  bool isSwitch;
};

std::vector<Binding> BindingsOf(const FormPage& page) {
  std::vector<Binding> bindings;
  for (const StoredSection& section : page.sections) {
    for (const bool isSwitch : {true, false}) {
      for (const std::string_view pair : Split(isSwitch ? section.switches : section.texts, " ")) {
        // Without "=" the split gives one name, so front and back are the same and the key equals
        // the control's short name.
        const std::vector<std::string_view> names = Split(pair, "=");
        bindings.push_back(
            {Concat(page.name, "_", names.front()), section.name, names.back(), isSwitch});
      }
    }
  }
  return bindings;
}

using FormPagesTest = WindowTest;

// Each round gives every text a value of its own and the switches another pattern, so that no two
// controls can have swapped their keys.
TEST_F(FormPagesTest, EveryControlSavesAndLoadsItsOwnKey) {
  Open();
  for (const FormPage& page : FormPages()) {
    SCOPED_TRACE(page.name);
    const std::vector<Binding> bindings = BindingsOf(page);
    for (int round = 0; round < 5; ++round) {
      const auto valueOf = [&](size_t index) -> std::string {
        // A switch shows bit `round` of its index plus one: index 4 is 5, binary 101, and gives 1,
        // 2, 1, 2, 2 over the rounds. Five rounds tell the numbers 1 to 31 apart, so a page whose
        // switches lie beyond index 30 would need more rounds. The added one keeps the first
        // switch from being off in every round.
        if (bindings[index].isSwitch) return ((index + 1) >> round & 1) != 0 ? "1" : "2";
        // The round is part of the text, so a value left over from the round before does not
        // match.
        return Concat(bindings[index].control, round);
      };
      for (size_t index = 0; index < bindings.size(); ++index) {
        // Both setters are called whatever the control's kind; the checks below look at the one
        // that fits.
        Shown().SetChecked(bindings[index].control, valueOf(index) == "1");
        Shown().SetText(bindings[index].control, valueOf(index));
      }
      EXPECT_EQ(Press(Concat(page.name, "_保存")), page.confirms ? kSaved : Texts{});

      // Loads the page anew, so the values shown below come from the file and not from the setters
      // above.
      Open();
      for (size_t index = 0; index < bindings.size(); ++index) {
        const auto& [control, section, key, isSwitch] = bindings[index];
        const std::string shown =
            isSwitch ? (Shown().IsChecked(control) ? "1" : "2") : Shown().Text(control);
        // The file is checked as well as the control, since a save and a load that agree on a
        // wrong key would still show the right value.
        EXPECT_EQ(Stored(page.file, section, key), valueOf(index)) << control;
        EXPECT_EQ(shown, valueOf(index)) << control;
      }
    }
  }
}

TEST_F(FormPagesTest, OnlyTemplatesHaveLineBreaksAndDefaults) {
  const std::string file = GroupFile("进群验证");
  const std::string passed = "[at进群QQ]\r\n[头像]\r\n[昵称]\r\n验证成功，欢迎您的到来。";
  // The same text goes into a plain field and into a template. The plain one shows [换行] literally,
  // the template turns it into a line break.
  Put(file, "进群验证", "名片格式", "甲[换行]乙");
  Put(file, "进群验证", "验证语句", "甲[换行]乙");
  // A switch is on for "1", so this word must leave it unchecked.
  Put(file, "进群验证", "处理验证", "真");
  const std::string before = data.Read(file);
  Open();
  EXPECT_EQ(Shown().Text("审核系统_修改名片"), "甲[换行]乙");
  EXPECT_EQ(Shown().Text("审核系统_验证语句"), "甲\r\n乙");
  EXPECT_EQ(Shown().Text("审核系统_成功语句"), passed);
  EXPECT_THAT(Shown().Text("撤回系统_闪照还原提示"), HasSubstr("呼叫发送QQ：[at发送QQ]"));
  EXPECT_FALSE(Shown().IsChecked("审核系统_处理申请"));
  // Opening shows default texts for missing keys but must not write them to the file.
  EXPECT_EQ(data.Read(file), before);

  Shown().SetText("审核系统_修改名片", "一\r二\n三");
  // Three kinds of line break, each of which must become one [换行], with \r\n counted once. The
  // plain field above loses its breaks instead.
  Shown().SetText("审核系统_验证语句", "一\r二\n三\r\n四");
  Shown().SetText("审核系统_成功语句", "");
  Press("审核系统_保存");
  EXPECT_EQ(Stored(file, "进群验证", "名片格式"), "一二三");
  EXPECT_EQ(Stored(file, "进群验证", "验证语句"), "一[换行]二[换行]三[换行]四");
  // An emptied template is stored as an empty value. The raw bytes show that the key is present,
  // which sets it apart from a missing key that would load the default.
  EXPECT_THAT(data.Read(file), HasSubstr("\r\n验证成功语句=\r\n"));

  Press("审核系统_成功语句默认");
  EXPECT_EQ(Shown().Text("审核系统_成功语句"), passed);
  // The default button fills its own box and must leave the unsaved text of the other alone.
  EXPECT_EQ(Shown().Text("审核系统_验证语句"), "一\r二\n三\r\n四");
}

// Each row gives a button, the box it fills and a piece of text that tells this template from the
// others. The names need not match: the 降管 button fills the 下管 box.
TEST_F(FormPagesTest, EachDefaultButtonFillsItsOwnTemplate) {
  const struct {
    std::string_view button, box, text;
  } buttons[] = {
      {"发言检测_字符默认", "发言检测_字符提示", "你的发言字数超过[字数]字已被[操作]"},
      {"发言检测_行数默认", "发言检测_行数提示", "你的发言行数超过[行数]行已被[操作]"},
      {"发言检测_图片默认", "发言检测_图片提示", "当前图片张数超过[张数]张已被[操作]"},
      {"发言检测_重复默认", "发言检测_重复提示", "当前重复发言超过[重复数]次已被[操作]"},
      {"发言检测_限制默认", "发言检测_限制提示", "[秒数]内发言[发言条数]条信息已被[操作]"},
      {"发言检测_警告默认", "发言检测_警告提示", "警告次数已达到[次数]已被踢出"},
      {"撤回系统_防撤回默认", "撤回系统_防撤回提示", "撤回内容：[撤回信息]"},
      {"撤回系统_闪照还原默认", "撤回系统_闪照还原提示", "闪照内容：[图片]"},
      {"提示系统_欢迎默认", "提示系统_进群欢迎语句", "☆：呼叫新人：[at新人QQ]"},
      {"提示系统_私聊默认", "提示系统_进群私聊语句", "☆：新人 Q Q：[新人QQ]"},
      {"提示系统_退群默认", "提示系统_退群提示语句", "☆：退群成员：[退群昵称]"},
      {"提示系统_被踢默认", "提示系统_被踢提示语句", "☆：被踢成员：[被踢昵称]"},
      {"提示系统_升管默认", "提示系统_升管提示语句", "请您管理好本群哦~"},
      {"提示系统_降管默认", "提示系统_下管提示语句", "请您下次继续努力哦~"},
      {"邀请系统_邀请进群默认", "邀请系统_邀请进群提示", "你成功邀请了[at被邀请人]进入了群"},
      {"邀请系统_查邀请人默认", "邀请系统_查邀请人提示", "邀请他的人是：[QQ]（[昵称]）"},
      {"邀请系统_我的邀请默认", "邀请系统_我的邀请提示", "[at查询人]\r\n总邀请数："},
      {"邀请系统_查询邀请默认", "邀请系统_查询邀请提示", "邀请数据如下↓"},
      {"签到系统_成功默认", "签到系统_签到成功提示", "今日签到：签到成功"},
      {"签到系统_失败默认", "签到系统_签到失败提示", "签到失败，您今天已经签到过了请误重复签到"},
  };
  Open();
  for (const auto& [button, box, text] : buttons) {
    // Opening has already filled the boxes with defaults, so the old text is needed to show that
    // the button did the work.
    Shown().SetText(box, "旧");
    Press(button);
    EXPECT_THAT(Shown().Text(box), HasSubstr(std::string(text))) << button;
  }
}

TEST_F(FormPagesTest, AChoiceThatIsNoItemIsKeptAndAnEmptyOneIsTheFirst) {
  // This value is not among the box's items, yet a save without changes must write it back.
  Put(GroupFile("违规检测"), "群内提示", "重复执行", "警告");
  Open();
  Press("发言检测_保存");
  EXPECT_EQ(Stored(GroupFile("违规检测"), "群内提示", "重复执行"), "警告");
  // The other group has no such key, so its box falls back to the first item.
  Choose("组合框2", "666666——二群");
  EXPECT_EQ(Shown().Text("发言检测_重复执行"), "踢出");
}

TEST_F(FormPagesTest, AQuotedValueOutlastsASave) {
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "黑名单分割符", "\" \"");
  Open();
  Press("黑白名单_保存");
  // The blank itself is expected back, without the quotes, so the separator must not be trimmed
  // away on loading or saving.
  EXPECT_EQ(Stored(GroupFile("黑白名单"), "分群黑白名单配置", "黑名单分割符"), " ");
}

TEST_F(FormPagesTest, ThePasswordIsNeverStoredPlainNorLostByASave) {
  const auto stored = [this] { return Stored(kOwnerFile, "配置", "支付密码"); };
  // A password stored in plain text is still shown, and the next save replaces it with its
  // protected form.
  Put(kOwnerFile, "配置", "支付密码", "654321");
  Open();
  EXPECT_EQ(Shown().Text("主人系统_支付密码"), "654321");
  Press("主人系统_保存");
  EXPECT_THAT(data.Read(kOwnerFile), Not(HasSubstr("654321")));
  EXPECT_EQ(UnprotectPassword(stored()), "654321");

  // A protected value that cannot be read shows as an empty box. Saving with that box untouched
  // must keep the stored text, or the password would be lost.
  Put(kOwnerFile, "配置", "支付密码", "prot1:from another machine");
  Open();
  EXPECT_EQ(Shown().Text("主人系统_支付密码"), "");
  Press("主人系统_保存");
  EXPECT_EQ(stored(), "prot1:from another machine");

  // A typed password replaces the unreadable one, and emptying the box afterwards clears it,
  // unlike the untouched empty box above.
  for (const std::string password : {"123456", ""}) {
    Shown().SetText("主人系统_支付密码", password);
    Press("主人系统_保存");
    EXPECT_EQ(UnprotectPassword(stored()), password);
    EXPECT_THAT(data.Read(kOwnerFile), Not(HasSubstr("123456")));
  }
}

TEST_F(FormPagesTest, AListIsWrittenOnlyWhenItsBoxWasChangedAndOnlyForTheChosenGroup) {
  const struct {
    std::string page, black, white;
  } cases[] = {
      {"黑白名单", "10001\\黑白名单\\555555黑名单.ini", "10001\\黑白名单\\555555白名单.ini"},
      {"全局黑白名单", "黑白名单\\全局黑名单.ini", "黑白名单\\全局白名单.ini"},
  };
  desktop.answer = true;
  for (const auto& [page, black, white] : cases) {
    data.Write(white, "1\n2");
    Open();
    Tick("超级列表框_群号列表", {1});
    EXPECT_EQ(Shown().Text(page + "_白名单"), "1\n2");
    // The file changes while the box still shows "1\n2". As the box was not edited, the save must
    // not put the old list back.
    data.Write(white, "listed meanwhile");
    Shown().SetText(page + "_黑名单", "3|東|4");
    Shown().SetText(page + "_黑替换符", "|");
    // Splits the box at the separator, so "3|東|4" is saved as three lines; an entry that is no
    // number is kept.
    Press(page + "_黑替换");
    Press(page + "_保存");
    EXPECT_EQ(data.Read(black), "3\r\n東\r\n4");
    EXPECT_EQ(data.Read(white), "listed meanwhile");

    // After the save the black list's box counts as unchanged again, so the second save must leave
    // this text alone. The white box has been emptied, which is a change, so its file becomes
    // empty.
    data.Write(black, "listed since the save");
    Shown().SetText(page + "_白名单", "");
    Press(page + "_保存");
    EXPECT_EQ(data.Read(black), "listed since the save");
    EXPECT_EQ(data.Read(white), "");
  }
  // Ticking a group in the group list does not make it a target of the save.
  EXPECT_FALSE(data.Has("10001\\黑白名单\\666666黑名单.ini"));
}

TEST_F(FormPagesTest, TheManagementListShowsEachGroupsState) {
  // The last number is a time in Unix seconds, shown eight hours ahead of UTC: 1700000000 is
  // 22:13:20 on 14 November 2023 and appears as 6时13分20秒 on the 15th. Minutes and seconds that are
  // zero are left out, as for 4102444800.
  host.SetGroups(kRobot, {{kGroup, "一群", kRobot, 5, true, 1700000000},
                          {kOtherGroup, "二群", 7, 6, false, 4102444800},
                          {777777, "三群", 8, 9}});
  host.SetAdmins(kOtherGroup, {7, kRobot});
  // 9100019 contains the digits of the robot's number 10001, so searching the admin list as text
  // would wrongly make the robot an admin here.
  host.SetAdmins(777777, {8, 9100019});
  Put(GroupFile("菜单", kOtherGroup), "配置", "是否开启", "1");
  Open();
  EXPECT_THAT(
      Rows("超级列表框_管理"),
      ElementsAre("1|555555|一群|10001|5|群主|2023年11月15日6时13分20秒|已开启|已开启|未开启",
                  "2|666666|二群|7|6|管理|2100年1月1日8时|未开启|未开启|已开启",
                  "3|777777|三群|8|9|成员|未禁言|未开启|未开启|未开启"));
}

TEST_F(FormPagesTest, TheMemberTablesShowInvitationsAndSignIns) {
  // The last number is a time, in seconds or in milliseconds: 60 appears as 8时1分, while
  // 1234567890123 is read as 1234567890 seconds.
  host.SetMembers(kGroup, {{11, "甲", "", 0}, {12, "乙", "", 1234567890123}, {13, "丙", "", 60}});
  // A plain total is shown with the stored count of those who left, here 7 and 2. In a list each
  // entry ends with a bar and a blank one has left, so "1||3|4|" gives 4 and 1, and the stored 9
  // is not used.
  data.Write(GroupFile("邀请系统"),
             "[邀请总数]\r\n11=7\r\n12=1||3|4|\r\n[退群人数]\r\n11=2\r\n12=9\r\n"
             "[邀请人目录]\r\n12=11\r\n");
  // Today's entry counts when it reads 已签到, so 别的 shows as not signed in. The month's section
  // supplies the number of times.
  data.Write(
      GroupFile("签到系统"),
      "[2024-3-5]\r\n11=已签到\r\n12=别的\r\n[2024-3]\r\n11=3\r\n[上次签到]\r\n11=2024-3-5\r\n");
  Open();
  EXPECT_THAT(Rows("邀请系统_邀请数据"), ElementsAre("1|11|甲|7|2|无记录|1970年1月1日8时",
                                                     "2|12|乙|4|1|11|2009年2月14日7时31分30秒",
                                                     "3|13|丙|0|0|无记录|1970年1月1日8时1分"));
  EXPECT_THAT(Rows("签到系统_签到列表"),
              ElementsAre("1|11|甲|3次|已签到|2024-3-5", "2|12|乙|0次|未签到|无记录",
                          "3|13|丙|0次|未签到|无记录"));
  Choose("组合框2", "666666——二群");
  EXPECT_THAT(Rows("邀请系统_邀请数据"), IsEmpty());
}

TEST_F(FormPagesTest, StatisticsOpenOnTodayAndReadTheTypedDayAsNumbers) {
  // "1|2|3|" stands for three speakers. Keys that a day lacks, and the other group's missing file,
  // show as 0.
  data.Write(GroupFile("数据统计"),
             "[2024-3-5数据]\r\n今日发言QQ=1|2|3|\r\n总发言条数=9\r\n被踢人数=4\r\n"
             "[2023-5-7数据]\r\n入群人数=1\r\n退群人数=2\r\n");
  Open();
  EXPECT_THAT(Rows("数据统计_列表"),
              ElementsAre("1|555555|一群|3|9|0|0|4", "2|666666|二群|0|0|0|0|0"));
  Shown().SetText("数据统计_年", "2023");
  // "05" and " 7" must lead to the section "2023-5-7数据", which has neither the zero nor the blank.
  Shown().SetText("数据统计_月", "05");
  Shown().SetText("数据统计_日", " 7");
  Press("数据统计_读取");
  EXPECT_THAT(Rows("数据统计_列表"),
              ElementsAre("1|555555|一群|0|0|1|2|0", "2|666666|二群|0|0|0|0|0"));
}

TEST_F(FormPagesTest, TablesShowWhatCouldNotBeRead) {
  host.SetGroups(kRobot, {{kGroup, "一群", kRobot, 5}, {kOtherGroup, "二群", 7, 6}});
  host.SetMembers(kGroup, {{11, "甲", "", 0}});
  Put(GroupFile("菜单", kOtherGroup), "配置", "是否开启", "1");
  for (const std::string_view folder : {"数据统计", "菜单", "邀请系统", "签到系统"}) {
    // Blocks the files of kGroup, so the other group's rows show that one failure does not spread.
    data.Block(GroupFile(folder));
  }
  // Both groups depend on this file, so the same column fails in both rows.
  data.Block("全局配置\\分群开关.ini");
  Open();
  EXPECT_THAT(Rows("超级列表框_管理"),
              ElementsAre("1|555555|一群|10001|5|群主|未禁言|未开启|读取失败|读取失败",
                          "2|666666|二群|7|6|成员|未禁言|未开启|读取失败|已开启"));
  EXPECT_THAT(Rows("数据统计_列表"),
              ElementsAre("1|555555|一群|读取失败|读取失败|读取失败|读取失败|读取失败",
                          "2|666666|二群|0|0|0|0|0"));
  // The name and the time come from the host, so they still appear beside the unreadable columns.
  EXPECT_THAT(Rows("邀请系统_邀请数据"),
              ElementsAre("1|11|甲|读取失败|读取失败|读取失败|1970年1月1日8时"));
  EXPECT_THAT(Rows("签到系统_签到列表"), ElementsAre("1|11|甲|读取失败|读取失败|读取失败"));
}

}  // namespace
}  // namespace suiming::window
