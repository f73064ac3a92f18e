#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kRecall = "撤回消息_群聊 10001 555555 77 7";
constexpr const char* kKick = "删除群成员 10001 555555 50001 false";
constexpr const char* kPicture = "[pic,hash=FAKE,wide=0,high=0,cartoon=false]";

class ChecksTest : public PluginTest {
 protected:
  // An administrator's commands, each of which must be confirmed.
  void Order(const std::vector<std::string_view>& commands) {
    for (const std::string_view command : commands) {
      ASSERT_THAT(Speak(kAdmin, command), Contains(HasSubstr("成功"))) << command;
    }
  }

  Acts Speak(QQ sender, std::string_view content, std::string_view card = "") {
    GroupMessageEvent message = Message(sender, content);
    message.messageRandom = 77;
    message.messageReq = 7;
    message.senderCard = card;
    return Deliver(message);
  }

  static std::string Report(std::string_view rest) {
    return Told(88888, Concat("群555555发现违规信息\r\n违规QQ：50001\r\n已执行：", rest));
  }

  void ServePicturesFrom(const std::string& site) {
    host.Answer("取图片下载地址", [site](HostArguments arguments) {
      const std::string hash = TextBetween(std::get<std::string_view>(arguments[0]), "hash=", "]");
      return HostResult{.text = Concat(site, "/", std::get<int64_t>(arguments[2]), "/", hash)};
    });
  }

  const std::string config = GroupFile("违规检测");
  const std::string keywords = GroupFile("关键词");
};

TEST_F(ChecksTest, LimitsCharactersLinesAndPictures) {
  const struct {
    std::vector<std::string_view> commands;
    std::string_view off, minutesKey, clean, offending, kind;
  } limits[] = {
      {{"开启行数检测", "限制行数2", "设置行数超过执行禁言并撤回",
        "设置行数超过提示语句[at发言QQ][昵称]\n[行数][操作][警告次数][AT发言QQ]"},
       "关闭行数检测",
       "行数检测禁言分钟数",
       "a\r\nb\nc\nd\r\ne",
       "a\nb\nc\nd",
       "行数违规"},
      {{"开启图片检测", "限制图片数2", "设置图片超过执行禁言并撤回",
        "设置图片超过提示语句[at发言QQ][昵称]\n[张数][操作][警告次数][AT发言QQ]"},
       "关闭图片检测",
       "图片检测禁言分钟数",
       "[pic,hash=A][pic,hash=B][pic,hash=A][pic,hash=C",
       "[pic,hash=A][pic,hash=B][pic,hash=C]",
       "图片数违规"},
      {{"开启字符检测", "限制字数2", "设置字数超过执行禁言并撤回",
        "设置字数超过提示语句[at发言QQ][昵称]\n[字数][操作][警告次数][AT发言QQ]"},
       "关闭字符检测",
       "文字检测禁言分钟数",
       "[@123456]a[pic,hash=A]",
       "三个字",
       "字数违规"},
  };
  Order({"设置违规信息通知88888", "开启违规信息通知"});
  for (const auto& limit : limits) {
    SCOPED_TRACE(limit.kind);
    Order(limit.commands);
    Put(config, "群内提示", limit.minutesKey, "3");
    EXPECT_EQ(Speak(kMember, limit.clean), Acts());
    for (const QQ spared : {kOwner, kSuperAdmin, kGroupOwner, kAdmin}) {
      EXPECT_EQ(Speak(spared, limit.offending), Acts());
    }
    EXPECT_EQ(Speak(kMember, limit.offending),
              Acts({Report(Concat("禁言并撤回\r\n违规类型：", limit.kind, "\r\n违规信息：",
                                  limit.offending)),
                    kRecall, "禁言群成员 10001 555555 50001 180",
                    Said("[@50001]昵称50001\r\n2禁言并撤回0[AT发言QQ]")}));
    Order({limit.off});
    EXPECT_EQ(Speak(kMember, limit.offending), Acts());
  }
}

TEST_F(ChecksTest, ActsOnTheThirdEqualMessageInARow) {
  Order({"开启重复检测", "限制重复数3", "设置重复发言执行撤回",
         "设置重复发言提示语句[AT发言QQ][重复数]", "设置违规信息通知88888", "开启违规信息通知"});
  for (const std::string_view text : {"你好", " 你好吗 ", "\"引号\"", "a\r\nb"}) {
    SCOPED_TRACE(text);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Speak(kAdmin, text), Acts());
    EXPECT_EQ(Speak(kMember, text), Acts());
    EXPECT_EQ(Speak(kMember, text), Acts());
    const Acts punished = {
        Report(Concat("撤回\r\n违规类型：重复发言\r\n重复次数：3\r\n违规信息：", text)), kRecall,
        Said("[@50001]3")};
    EXPECT_EQ(Speak(kMember, text), punished);
    EXPECT_EQ(Speak(kMember, text), punished);
  }
  EXPECT_EQ(Stored(config, "重复信息", "50001"), "a[换行][换行]b");
  EXPECT_EQ(Stored(config, "重复次数", "50001"), "2");
  EXPECT_EQ(Stored(config, "重复次数", "40002"), "1");
}

TEST_F(ChecksTest, ActsOnAFloodUntilItsWindowEnds) {
  Order({"设置刷屏时间10", "设置刷屏条数3", "设置发言刷屏执行撤回",
         "设置发言刷屏提示语句[秒数]秒[发言条数]条", "设置违规信息通知88888", "开启违规信息通知",
         "开启刷屏检测"});
  const Acts punished = {Report("撤回\r\n违规类型：10秒内发言3次\r\n违规信息：话"), kRecall,
                         Said("10秒3条")};
  const auto fillWindow = [&] {
    EXPECT_EQ(Speak(kMember, "话"), Acts());
    EXPECT_EQ(Speak(kMember, "话"), Acts());
    EXPECT_EQ(Speak(kMember, "话"), punished);
  };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Speak(kAdmin, "话"), Acts());
  fillWindow();
  EXPECT_EQ(Stored(config, "限制时间", "50001"), "2024年3月5日8时30分15秒");
  Advance(9s);
  EXPECT_EQ(Speak(kMember, "话"), punished);
  Advance(1s);
  fillWindow();
  clock.Set(MakeLocalTime(2024, 3, 4));
  fillWindow();
}

TEST_F(ChecksTest, RewritesAForbiddenCardBeforeItActs) {
  Order({"开启发言检测名片", "禁止名片包含代\r\n练", "禁止名片包含广告", "禁止名片包含",
         "设置名片检测执行踢\n出", "设置自动更改名片[昵称][月]/[日][性别][城市][年龄]",
         "设置名片检测提示\\u005bat发言QQ\\u005d[违规名片]\r\n[更改名片][头像]",
         "设置违规信息通知88888", "开启违规信息通知"});
  EXPECT_EQ(Stored(config, "群内提示", "违规名片"), "|广告|代练|");
  host.SetProfile(kMember, {.sex = 1, .age = 20, .city = "广州"});
  http.Serve("http://avatar.test", "脸");

  EXPECT_EQ(Speak(kMember, "代练广告", "好人"), Acts());
  EXPECT_EQ(Speak(kAdmin, "你好", "代练"), Acts());
  EXPECT_THAT(Speak(kMember, "你好", "代练和广告"),
              ElementsAre("设置群名片 10001 555555 50001 昵称500013/5女广州20",
                          HasSubstr("上传群图片 10001 555555 false 脸"),
                          Told(88888,
                               "群555555发现违规名片\r\n违规QQ：50001\r\n已执行：踢出\r\n"
                               "违规类型：名片违规\r\n违规名片：广告"),
                          kKick, Said(Concat("[@50001]广告\r\n昵称500013/5女广州20", kPicture))));
  EXPECT_EQ(Stored(GroupFile("数据统计"), "2024-3-5数据", "被踢人数"), "1");
}

TEST_F(ChecksTest, RecallsEachSpecialKindOnlyWhileItsSwitchIsOn) {
  const struct {
    std::string_view name, content, kind;
  } kinds[] = {
      {"at信息撤回", "看[@123456]", "包含at信息"},
      {"回复撤回", "[Reply,Content=好,SendTime=1700000000,Random=5]对", "回复信息"},
      {"小程序信息撤回", R"({"app":1,"view":2,"ver":3,"prompt":4})", "小程序信息"},
      {"上传文件撤回", "[file,fileId=1,fileName=a,fileSize=123456]", "文件信息"},
      {"视频信息撤回", "[litleVideo,linkParam=1,hash1=a,hash2=b]", "视频信息"},
      {"xml信息撤回", "<?xml version='1' encoding='a'?>", "XML信息"},
      {"语音信息撤回", "[Audio,hash=1,token=2,url=http://a]", "语音信息"},
      {"涂鸦信息撤回", "[Graffiti,ModelId=1,hash=2,url=3]", "涂鸦信息"},
      {"成员打卡撤回", "[customNode,key=1,val=2]", "成员打卡"},
      {"红包信息撤回", "[redpack,listid=1,authkey=2,title=3]", "红包信息"},
      {"厘米秀撤回", "[limiShow,name=1,type=2]", "厘米秀信息"},
      {"包含网址撤回", "去HTTPS://a.b看", "包含网址"},
      {"包含图片撤回", "[pic,hash=1234567,url=http://a]", "包含图片"},
  };
  Order({"设置特殊撤回通知QQ[@88888] ", "开启特殊撤回通知QQ", "开启包含号码撤回"});
  for (const auto& [name, content, kind] : kinds) {
    SCOPED_TRACE(name);
    Order({Concat("开启", name)});
    EXPECT_EQ(Speak(kMember, "app view ver prompt 1234"), Acts());
    EXPECT_EQ(Speak(kAdmin, content), Acts());
    EXPECT_EQ(
        Speak(kMember, content),
        Acts({kRecall, Report(Concat("撤回信息\r\n违规类型：", kind, "\r\n违规信息：", content))}));
    Order({Concat("关闭", name)});
    EXPECT_EQ(Speak(kMember, content), Acts());
  }

  EXPECT_THAT(Speak(kMember, "加12345"), ElementsAre(kRecall, HasSubstr("违规类型：包含号码")));
  Order({"开启包含图片撤回", "开启at信息撤回", "关闭包含号码撤回"});
  plugin.OnGroupMessage(Message(kMember, "加12345"));
  EXPECT_THAT(TakeActs(), ElementsAre(HasSubstr("输出日志 12345 ")));
  EXPECT_THAT(Speak(kMember, "[pic,hash=A][@12345]"),
              ElementsAre(kRecall, HasSubstr("违规类型：包含图片")));
}

TEST_F(ChecksTest, ScansPicturesUntilOneShowsAQrCode) {
  ServePicturesFrom("http://pictures.test");
  http.Handle("http://pictures.test/555555/",
              [](const HttpRequest& request) { return HttpAnswer("<" + request.url + ">"); });
  http.Handle("http://qr.test/upload", [](const HttpRequest& request) {
    const std::string hash = TextBetween(request.body, "555555/", ">");
    return HttpAnswer(
        Concat(R"({"status":)", hash == "X" ? 0 : 1, R"(,"data":{"path":"p/)", hash, R"(.jpg"}})"));
  });
  http.Handle("http://qr.test/decode", [](const HttpRequest& request) {
    return HttpAnswer(request.body == "img=p%2FA.jpg" ? R"({"info":{"data":[]}})"
                                                      : R"({"info":{"data":["code"]}})");
  });
  Order({"开启二维码撤回"});

  EXPECT_EQ(Speak(kMember, "[pic,hash=A][pic,hash=X]"), Acts());
  EXPECT_EQ(http.Urls().size(), 5);
  EXPECT_EQ(Speak(kMember, "[pic,hash=A][pic,hash=Q][pic,hash=B]"), Acts{kRecall});
  EXPECT_THAT(http.Urls(), Not(Contains("http://pictures.test/555555/B")));
  EXPECT_EQ(Speak(kAdmin, "[pic,hash=Q]"), Acts());
}

TEST_F(ChecksTest, RestoresAFlashPhoto) {
  ServePicturesFrom("http://pictures.test");
  http.Serve("http://pictures.test/555555/F", "照片");
  Order({"开启闪照还原", "开启闪照还原跳过管理层", "设置闪照还原通知QQ88888", "开启闪照还原通知QQ",
         "设置闪照还原提示语句[at发送QQ][群号][群名][发送QQ][昵称]\r\n[图片]"});
  EXPECT_EQ(Speak(kMember, "[pic,hash=F]"), Acts());
  EXPECT_EQ(Speak(kAdmin, "[flashPic,hash=F]"), Acts());
  EXPECT_THAT(Speak(kSuperAdmin, "[flashPic,hash=F]"),
              ElementsAre(HasSubstr("上传好友图片 10001 88888 false 照片"),
                          Told(88888, Concat("群555555发现闪照信息\r\n发送QQ：30001\r\n闪照信息：",
                                             kPicture)),
                          HasSubstr("上传群图片 10001 555555 false 照片"),
                          Said(Concat("[@30001]555555测试群30001昵称30001\r\n", kPicture))));

  // Nor for one whom a black list that cannot be read might have kicked. The checks after it still
  // look at his message.
  Order({"添加违禁词flashPic"});
  const std::string blackList = "10001\\黑白名单\\555555黑名单.ini";
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "发言检测黑名单", "1");
  data.Block(blackList);
  EXPECT_EQ(Speak(kSuperAdmin, "[flashPic,hash=F]"), Acts{LoggedReadFailure(blackList)});
  EXPECT_EQ(Speak(kMember, "[flashPic,hash=F]"), (Acts{LoggedReadFailure(blackList), kRecall}));
}

TEST_F(ChecksTest, TheFirstKeywordRuleWithAWordActs) {
  Order({"指令添加违禁词处理方式撤回并禁言10分钟", "指令添加违禁词回复方式群内",
         "指令添加违禁词回复内容[at发言QQ][触发关键词]\n[操作]", "指令添加违禁词开启通知主人",
         "添加违禁词代练||東", "指令添加违禁词关闭通知主人", "指令添加违禁词处理方式撤回",
         "指令添加违禁词回复方式私聊", "添加违禁词广告|hash", "指令添加违禁词回复内容[空]",
         "添加违禁词刷单"});
  EXPECT_EQ(Speak(kMember, "你好[pic,hash=A]"), Acts());
  EXPECT_EQ(Speak(kAdmin, "代练"), Acts());
  EXPECT_EQ(
      Speak(kMember, "广告東"),
      Acts({kRecall, "禁言群成员 10001 555555 50001 600", Said("[@50001]東\r\n撤回并禁言10分钟"),
            Told(kOwner,
                 "群:555555群成员:50001(昵称50001)\r\n触发关键词：東\r\n"
                 "已被：撤回并禁言10分钟\r\n信息内容：广告東")}));
  EXPECT_EQ(Speak(kMember, "广告"),
            Acts({kRecall, "发送群临时消息 10001 555555 50001 [@50001]广告\r\n撤回"}));
  EXPECT_EQ(Speak(kMember, "刷单"), Acts{kRecall});
}

TEST_F(ChecksTest, DeletesOnlyTheMalformedRulesThatAMessageReaches) {
  data.Write(
      keywords,
      "[关键词]\r\na=坏[+]撤回[+]群内[+]四\r\nb=\r\nc=坏[+]撤回[+]否[+]1[+]假[+]六\r\nd=残\r\n");
  EXPECT_EQ(Speak(kMember, "坏"), Acts{kRecall});
  EXPECT_EQ(data.Read(keywords), "[关键词]\r\nb=\r\nc=坏[+]撤回[+]否[+]1[+]假[+]六\r\nd=残\r\n");
}

TEST_F(ChecksTest, WarningsAddUpToOneKick) {
  Order({"开启行数检测", "设置行数超过执行警告", "设置行数超过提示语句第[警告次数]次",
         "设置警告踢出提示语句[at发言QQ][次数]=[警告次数]"});
  EXPECT_EQ(Speak(kMember, "a\nb"), Acts{Said("第1次")});
  EXPECT_EQ(Stored(config, "警告次数", "50001"), "");

  Order({"设置警告次数2"});
  EXPECT_EQ(Speak(kMember, "a\nb"), Acts{Said("第1次")});
  EXPECT_EQ(Speak(kMember, "a\nb"), Acts({kKick, Said("[@50001]2=2")}));
  EXPECT_EQ(Stored(config, "警告次数", "50001"), "0");

  Order({"设置警告次数1", "设置行数超过执行警告撤回踢出"});
  EXPECT_EQ(Speak(kMember, "a\nb"), Acts({kKick, kRecall, Said("[@50001]1=1")}));
  host.Answer("删除群成员", false);
  EXPECT_EQ(Speak(kMember, "a\nb"), Acts({kKick, kRecall, Said("第1次")}));
  EXPECT_EQ(Stored(config, "警告次数", "50001"), "1");
  EXPECT_EQ(Stored(GroupFile("数据统计"), "2024-3-5数据", "被踢人数"), "2");
}

TEST_F(ChecksTest, AWarningCountThatCannotBeResetIsLogged) {
  Order({"开启行数检测", "设置行数超过执行警告", "设置警告次数1",
         "设置警告踢出提示语句[at发言QQ]踢出"});
  std::atomic<int> renames = 0;
  files.Watch([&renames](FileOperation operation, const Path& path) {
    return operation != FileOperation::kRename || !EndsWith(path.Text(), "违规检测\\555555.ini") ||
           ++renames < 2;
  });
  EXPECT_EQ(Speak(kMember, "a\nb"), Acts({kKick, Said("[@50001]踢出"), LoggedSaveFailure(config)}));
}

TEST_F(ChecksTest, AWarningThatCannotBeCountedIsNotTold) {
  Put(keywords, "默认配置", "处理方式", "警告并撤回");
  Put(keywords, "默认配置", "回复方式", "群内");
  Put(keywords, "默认配置", "回复内容", "第[警告次数]次");
  Order({"添加违禁词坏", "开启行数检测", "设置行数超过执行警告",
         "设置行数超过提示语句第[警告次数]次", "设置警告次数5"});
  files.Watch([](FileOperation operation, const Path& path) {
    return operation != FileOperation::kRename || !EndsWith(path.Text(), "违规检测\\555555.ini");
  });
  EXPECT_EQ(Speak(kMember, "a\nb"), Acts{LoggedSaveFailure(config)});
  EXPECT_EQ(Speak(kMember, "坏"), (Acts{kRecall, LoggedSaveFailure(config)}));
  data.Block(config);
  EXPECT_EQ(Speak(kMember, "坏"), (Acts{kRecall, LoggedReadFailure(config)}));
}

TEST_F(ChecksTest, WhiteListsAndSpecialKindsSkipTheChecks) {
  Order({"添加违禁词坏"});
  EXPECT_EQ(Speak(kMember, "[file,fileId=1,fileName=坏,fileSize=1]"), Acts());

  data.Write("10001\\黑白名单\\555555白名单.ini", "50001\r\n150002\r\n");
  data.Write("黑白名单\\全局白名单.ini", "50002\r\n");
  EXPECT_EQ(Speak(kMember, "坏"), Acts{kRecall});
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "白名单跳过检测", "1");
  EXPECT_EQ(Speak(kMember, "坏"), Acts());
  EXPECT_EQ(Speak(kOtherMember, "坏"), Acts{kRecall});
  Put("黑白名单\\配置.ini", "全局黑白名单配置", "白名单跳过检测", "1");
  EXPECT_EQ(Speak(kOtherMember, "坏"), Acts());
}

TEST_F(ChecksTest, AWhiteListThatCannotBeReadLetsNoCheckPunish) {
  Order({"添加违禁词坏"});
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "白名单跳过检测", "1");
  data.Block("10001\\黑白名单\\555555白名单.ini");
  EXPECT_EQ(Speak(kMember, "坏"), Acts{LoggedReadFailure("10001\\黑白名单\\555555白名单.ini")});
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "白名单跳过检测", "2");
  EXPECT_EQ(Speak(kMember, "坏"), Acts{kRecall});
}

TEST_F(ChecksTest, AFileThatCannotBeReadSparesWhomItMightExempt) {
  Order({"添加违禁词坏", "开启发言检测名片", "禁止名片包含代练", "设置自动更改名片新",
         "开启包含网址撤回", "开启重复检测", "限制重复数3"});
  data.Write("10001\\黑白名单\\555555白名单.ini", "50001\r\n");
  data.Write("黑白名单\\全局白名单.ini", "50001\r\n");
  const std::string owners = "10001\\主人系统\\配置.ini";
  const struct {
    std::string file;
    bool sparesAnybody;  // Not only those on a white list.
    std::string_view content = "坏", card, saidBefore;
  } files[] = {{GroupFile("黑白名单"), false},
               {"黑白名单\\配置.ini", false},
               {owners, true},
               {GroupFile("指令系统"), true},
               {owners, true, "你好", "代练"},
               {GroupFile("指令系统"), true, "去http://a.b看"},
               {owners, true, "复读", "", "复读"}};
  for (const auto& [file, sparesAnybody, content, card, saidBefore] : files) {
    for (const QQ qq : {kMember, kOtherMember}) {
      if (!saidBefore.empty()) {
        EXPECT_EQ(Speak(qq, saidBefore), Acts()) << file << content;
      }
    }
    data.Block(file);
    EXPECT_EQ(Speak(kMember, content, card), Acts{LoggedReadFailure(file)}) << file << content;
    EXPECT_EQ(Speak(kOtherMember, content, card),
              sparesAnybody ? Acts{LoggedReadFailure(file)} : Acts{kRecall})
        << file << content;
    data.Unblock(file);
  }
  EXPECT_EQ(Speak(kMember, "坏"), Acts{kRecall});

  // Each file that might exempt him is named, and a switch that could not have is not.
  data.Block(GroupFile("黑白名单"));
  data.Block(owners);
  EXPECT_EQ(Speak(kOtherMember, "坏"), Acts{LoggedReadFailure(owners)});
  data.Block(GroupFile("指令系统"));
  EXPECT_EQ(Speak(kOtherMember, "坏"),
            (Acts{LoggedReadFailure(owners), LoggedReadFailure(GroupFile("指令系统"))}));
}

TEST_F(ChecksTest, EachWhiteListThatCannotBeReadIsLogged) {
  Order({"添加违禁词坏"});
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "白名单跳过检测", "1");
  Put("黑白名单\\配置.ini", "全局黑白名单配置", "白名单跳过检测", "1");
  data.Block("10001\\黑白名单\\555555白名单.ini");
  data.Block("黑白名单\\全局白名单.ini");
  // Files that the steps before found unreadable, but held nothing back for, are not named.
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "发言检测黑名单", "1");
  data.Block("10001\\黑白名单\\555555黑名单.ini");
  data.Block("10001\\进群验证\\验证.ini");
  EXPECT_EQ(Speak(kMember, "坏"), (Acts{LoggedReadFailure("10001\\黑白名单\\555555白名单.ini"),
                                        LoggedReadFailure("黑白名单\\全局白名单.ini")}));
}

TEST_F(ChecksTest, AMemberCannotMakeTheRobotSendALocalFile) {
  Order(
      {"开启字符检测", "设置字数超过提示语句[昵称]", "设置违规信息通知88888", "开启违规信息通知"});
  host.SetNickname(kMember, "[picFile,[操作]path=C:\\secret]");
  const Acts acts = Speak(kMember, "[picFile,path=C:\\secret]");
  EXPECT_EQ(acts.size(), 2);
  EXPECT_THAT(acts, Each(AllOf(HasSubstr("\\u005bpicFile,path="), Not(HasSubstr("[picFile")))));
}

TEST_F(ChecksTest, EightThreadsLoseNoCount) {
  Order({"开启重复检测", "限制重复数999", "开启刷屏检测", "设置刷屏时间60", "设置刷屏条数999",
         "开启行数检测", "设置行数超过执行警告", "设置警告次数999"});
  OnEightThreads([&](int) {
    for (int i = 0; i < 5; ++i) plugin.OnGroupMessage(Message(kMember, "a\nb"));
  });
  for (const char* counter : {"重复次数", "次数", "警告次数"}) {
    EXPECT_EQ(Stored(config, counter, "50001"), "40") << counter;
  }
}

}  // namespace
}  // namespace suiming
