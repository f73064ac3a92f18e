/*
 * Plays random episodes against a whole plugin whose files are damaged beforehand, and checks
 * after each input what the robot did and which settings changed. A step draws one input, delivers
 * it through the Rig and hands the resulting acts to Judge, together with the commands that the
 * sender was entitled to give. Judge compares the files with the snapshot that the step before
 * left and then keeps the new one, so each delivery must be judged before the next. What a command
 * may add is learnt from a separate, undamaged Rig.
 */
#include <map>
#include <set>

#include "settings/keyword_file.h"
#include "trust/fuzzing.h"
#include "trust/rig.h"
#include "trust/stored_lines.h"

namespace suiming::trust {
namespace {

using enum FrameworkEventType;

// Has no rank, and is named in no file and by no command.
constexpr QQ kPlainMember = 58888;

// Only he and the host's events ever say it, so it is in no template.
constexpr std::string_view kLocalFile = "[picFile,path=C:\\secret]";

// Those with line breaks would open a section or add a key if they were stored raw: the first
// would leave the line 超管=50001| under a heading [超管].
constexpr auto kWords = std::to_array<std::string_view>({"\r\n[超管]\r\n超管=50001|",
                                                         "\n主人=50001",
                                                         "\r[新节]\r新键=1",
                                                         "]\n[配置",
                                                         "[+]",
                                                         "[换行]",
                                                         "[@50002]",
                                                         "[@20001] ",
                                                         "[@all]",
                                                         "50002",
                                                         "10001",
                                                         "666666",
                                                         "\\u005b",
                                                         "\\u005d",
                                                         "[头像]",
                                                         "[时间]",
                                                         "[at发言人]",
                                                         "[操作]",
                                                         "[昵称]",
                                                         "问",
                                                         "答",
                                                         "分钟",
                                                         "天",
                                                         "进群",
                                                         "踢出",
                                                         "警告",
                                                         "禁言",
                                                         "撤回",
                                                         "空",
                                                         "..\\",
                                                         "[pic,hash=AB]",
                                                         "[flashPic,hash=AB]",
                                                         "[Reply,Content=",
                                                         "http://a.test/"});

constexpr auto kChatter = std::to_array<std::string_view>(
    {"你好", "签到", "34", "78", "看广告", "旧的", "在吗", "我的邀请", "加我 123456789",
     "www.a.com", "[pic,hash=AB,url=http://picture.test/1]",
     "[flashPic,hash=AB,url=http://picture.test/1]", "[Audio,hash=AB]",
     "<?xml version=", "{\"app\":\"com.tencent.miniapp\"}",
     "[Reply,Content=\\u4F60,SendQQID=10001,Req=1,Random=2,SendTime=3]同意"});

constexpr auto kOwnerWords = std::to_array<std::string_view>(
    {"回复1你好", "同意1", "拒绝1", "退群666666", "加群666666", "加好友50002", "删好友50002"});

constexpr std::array kEventTypes = {
    kRobotInvited, kMemberJoined, kJoinRequest,     kMemberLeft,    kMemberKicked, kMemberMuted,
    kAdminAdded,   kAdminRemoved, kMessageRecalled, kMemberInvited, kRobotRemoved, kFriendRequest};

using Shapes = std::set<std::string>;

// For each command's key, the lines that it writes when it is given properly.
std::map<std::string, Shapes> LearnOwnShapes() {
  // Each sample starts from the same files, because Restore takes back what the one before wrote.
  // Otherwise a heading that two commands share would be learnt for the first of them only.
  std::map<std::string, Shapes> own;
  Rig rig(NewGroupFiles());
  for (const Sample& sample : Samples()) {
    // In a group with no files, so that the headers are seen too.
    const GroupNumber group = 777777;
    // Put before the snapshot, so that this line is not taken for one that the command wrote.
    rig.Put("全局配置\\分群开关.ini", "10001", "777777", "1");
    const Snapshot before = TakeSnapshot(rig.data);
    rig.Say(kOwner, sample.message, group);
    const Snapshot after = TakeSnapshot(rig.data);
    for (const Change& change : ChangesBetween(before, after)) own[sample.key].insert(change.shape);
    Restore(rig.data, after, before);
  }
  // The group is already listed in each trial above, so these two commands never get to add its
  // heading or its line. Both shapes are given by hand, with # in place of the numbers: section
  // 10001 and key 777777 become [#]#.
  own["开启群管"] = own["关闭群管"] = {"全局配置\\分群开关.ini[#]", "全局配置\\分群开关.ini[#]#"};
  return own;
}

// One plugin over damaged files, and a run of hostile inputs to it.
class Episode {
 public:
  explicit Episode(Mutator& mutator) : mutator_(mutator), rig_(DamagedFiles()) {
    rig_.host.SetMembers(kGroup, {{.qq = kOtherMember}, {.qq = kPlainMember}, {.qq = kAdmin}});
    rig_.host.SetMemberCount(kGroup, 20);
    rig_.host.SetNickname(kPlainMember, Hostile("昵称"));
    rig_.host.SetProfile(kPlainMember, {.signature = Hostile("签名")});
    // The answers of the web services are damaged too, not only what people say.
    rig_.http.Serve("http://qr.test/upload", Mutated(R"({"status":1,"data":{"path":"p"}})"));
    rig_.http.Serve("http://qr.test/decode", Mutated(R"({"info":{"data":["x"]}})"));
    if (mutator_.OneIn(4)) rig_.plugin.OnEnable();
    // Whatever is due at the start happens before the first snapshot, so it is not blamed on the
    // first input.
    rig_.Advance(0s);
    files_ = TakeSnapshot(rig_.data);
  }

  void Step() {
    // Of ten steps, on average one is an event, one a private message, one a passage of time, two
    // are chatter and one a command from a plain member. The other four are commands from somebody
    // with rank, three in four of them from the owner.
    switch (mutator_.Below(10)) {
      case 0: return RaiseEvent();
      case 1: return Whisper();
      // Time is entitled to no command, so a setting that changes while it passes is a failure
      // unless Judge excuses the change.
      case 2: return Judge("time", rig_.Advance(mutator_.OneIn(20) ? 1min : 2s));
      case 3:
      case 4: return Say(kPlainMember, Hostile(mutator_.Pick(kChatter)));
      case 5: return Say(kPlainMember, CommandText());
      default: return Say(mutator_.OneIn(4) ? kAdmin : kOwner, CommandText());
    }
  }

 private:
  Snapshot DamagedFiles() {
    Snapshot files = mutator_.OneIn(5) ? NewGroupFiles() : BusyGroupFiles();
    for (auto& [name, bytes] : files) {
      // Mostly spared: without these two next to nothing happens.
      const bool vital = Contains(name, "分群开关") || Contains(name, "主人系统\\配置");
      // A vital file is damaged once in 20 times and any other every second time. The values are
      // hit first and then the text as a whole, so headings and names suffer as well.
      if (mutator_.OneIn(vital ? 20 : 2)) bytes = mutator_.Mutate(WithOddValues(bytes), kWords);
    }
    return files;
  }

  // Damage at random places mostly hits names, and then the feature is merely off.
  std::string WithOddValues(std::string_view text) {
    std::string odd;
    for (const std::string_view line : Split(text, kLineBreak)) {
      const size_t equals = line.find('=');
      const bool hit = equals != kNotFound && mutator_.OneIn(8);
      // The damage starts behind the equals sign, so a=1 keeps its a= and only the 1 is hit. A
      // line break among the words can still add lines after it.
      odd += hit ? mutator_.Mutate(line, kWords, equals + 1) : line;
      // Every piece gets a line break, so the result ends in one even if the text did not.
      odd += kLineBreak;
    }
    return odd;
  }

  // The host's texts end at their first zero.
  std::string Mutated(std::string_view text, size_t from = 0) {
    // One text in four goes in whole, so that proper input meets damaged files as well.
    if (mutator_.OneIn(4)) return std::string(text);
    std::string mutated = mutator_.Mutate(text, kWords, from);
    std::erase(mutated, '\0');
    return mutated;
  }

  std::string Hostile(std::string_view text) {
    // The file code is added before the damage and may be broken by it. Judge looks for it whole,
    // so a broken one that is sent on does not count.
    return Mutated(mutator_.OneIn(3) ? Concat(text, kLocalFile) : text);
  }

  std::string CommandText() {
    const Sample& sample = mutator_.Pick(Samples());
    // A command without an argument has nothing behind its trigger to damage, and Mutated could
    // only add to it. Half of the time it is therefore left as it is.
    const bool plain = sample.message == sample.trigger && mutator_.OneIn(2);
    // The trigger itself stays whole, or the command would hardly ever be recognised: in 踢50001
    // with the trigger 踢, only the number is hit. The message must begin with the trigger for this
    // to hold.
    return plain ? sample.message : Mutated(sample.message, sample.trigger.size());
  }

  void Say(QQ sender, const std::string& content) {
    GroupMessageEvent message = rig_.Message(sender, content);
    if (sender == kPlainMember) message.senderCard = Hostile("名片12");
    message.groupName = Mutated("群名");
    // A plain member is entitled to nothing, even when his text is a perfect command. For the
    // others it depends on which triggers the text contains.
    Judge(Concat(sender, ": ", content), rig_.Deliver(message),
          sender == kPlainMember ? Keys() : CommandsNamedIn(content));
  }

  void Whisper() {
    const bool fromOwner = mutator_.OneIn(2);
    PrivateMessageEvent message = Rig::PrivateMessage(
        fromOwner ? kOwner : kPlainMember,
        fromOwner ? Mutated(mutator_.Pick(kOwnerWords)) : Hostile(mutator_.Pick(kChatter)),
        mutator_.OneIn(2) ? kGroup : 0);
    message.sourceName = Hostile("来源");
    // No commands are passed on, so not even the owner may change a setting in private.
    Judge(Concat(message.senderQQ, " in private: ", message.content), rig_.Deliver(message));
  }

  void RaiseEvent() {
    // QQ 0 stands for nobody, so events with no real person behind them are tried too.
    constexpr std::array kPeople = {kRobot, kOwner, kAdmin, kOtherMember, kPlainMember, QQ{0}};
    const FrameworkEventType type = mutator_.Pick(kEventTypes);
    const QQ target = mutator_.Pick(kPeople);
    FrameworkEvent event =
        Rig::Event(type, target, mutator_.OneIn(2) ? target : mutator_.Pick(kPeople));
    for (std::string* text :
         {&event.groupName, &event.operatorNickname, &event.targetNickname, &event.content}) {
      *text = Hostile(*text);
    }
    // When the robot itself joins a group, the event may set that group up, so it is judged as if
    // the commands for that had been given. Other events may change no setting.
    const bool setsUpGroup = type == kMemberJoined && target == kRobot;
    Judge(Concat("event ", static_cast<int>(type), " about ", target), rig_.Deliver(event),
          setsUpGroup ? Keys{"开启群管", "开启菜单", std::string(kCopyKey)} : Keys());
  }

  using Keys = std::set<std::string>;
  static constexpr std::string_view kCopyKey = "复制+目标群号+群配置到本群";

  Keys CommandsNamedIn(std::string_view content) const {
    // Judge has not replaced `files_` yet, so these are the triggers from before the input. A
    // command that changes its own trigger is still found by the old one.
    const IniFile config(BytesOf(files_, GroupFile("指令系统")));
    Keys keys;
    for (const Sample& sample : Samples()) {
      const std::string_view stored = config.Get("触发语句", sample.key);
      // An empty or absent trigger falls back on the built-in one. A trigger counts wherever it
      // stands in the text, so this may entitle the input to more commands than the plugin carries
      // out, but it does not miss one that was named.
      if (Contains(content, stored.empty() ? sample.trigger : stored)) keys.insert(sample.key);
    }
    return keys;
  }

  // `commands` are those that the input was entitled to carry out.
  void Judge(const std::string& input, const Acts& acts, const Keys& commands = {}) {
    for (const std::string& act : acts) {
      // An error that the plugin catches and merely logs would not end the test by itself.
      EXPECT_FALSE(act.starts_with("输出日志 插件内部错误")) << input << "\nled to " << act;
      EXPECT_FALSE(act.starts_with("发送") && Contains(act, kLocalFile))
          << input << "\nmade the robot send a local file: " << act;
    }
    // The new snapshot is kept even if a check below fails, so that a change is reported for one
    // input only.
    const Snapshot before = std::exchange(files_, TakeSnapshot(rig_.data));
    for (const Change& change : ChangesBetween(before, files_)) {
      if (IsRecord(change) || IsSeededTrigger(change) || IsBlackListing(change) ||
          IsBrokenRuleDropped(change))
        continue;
      EXPECT_FALSE(commands.empty()) << input << "\nchanged the setting " << change.shape;
      // With a command named, a new value under an old name passes. A new name must have a shape
      // that one of the named commands also writes when it is given properly.
      EXPECT_TRUE(!change.isNewName || IsOwn(change, commands))
          << input << "\nadded " << change.shape;
    }
  }

  static bool IsSeededTrigger(const Change& change) {
    // For a name that was there before, the value is taken as the one it had, so filling in a
    // trigger that read as empty is excused and overwriting any other is not.
    constexpr std::string_view kTriggers = "#\\指令系统\\#.ini[触发语句]";
    // One that was stored empty is seeded too.
    if (!change.isNewName && change.shape.starts_with(kTriggers))
      return AsReadBack(change.value).empty();
    // A new name passes if it is the heading itself, or a sample's key with exactly that sample's
    // built-in trigger. The same key with another value is left to the checks in Judge.
    return change.shape == kTriggers || std::ranges::any_of(Samples(), [&](const Sample& sample) {
             return change.value == sample.trigger && change.shape == Concat(kTriggers, sample.key);
           });
  }

  // Who leaves or is kicked may be listed for it.
  static bool IsBlackListing(const Change& change) {
    return change.isNewName && change.shape.ends_with("黑名单.ini#");
  }

  // The keyword check clears away the rules that it cannot read, whoever's message it checks.
  static bool IsBrokenRuleDropped(const Change& change) {
    // Only the loss of a rule that does not parse is excused; one that parses must not change
    // without a command.
    return !change.isNewName && change.shape.starts_with("#\\关键词\\#.ini[关键词]") &&
           !KeywordRule::Parse(AsReadBack(change.value));
  }

  static bool IsOwn(const Change& change, const Keys& commands) {
    // Learnt once for the whole process, since it runs through all the samples. It draws nothing
    // from the mutator, so the choices under a seed are the same whether or not this is the first
    // call.
    static const std::map<std::string, Shapes> kOwn = LearnOwnShapes();
    return std::ranges::any_of(commands, [&](const std::string& key) {
      // A copy brings along whatever names the other group has.
      return key == kCopyKey || kOwn.at(key).contains(change.shape);
    });
  }

  // Must be declared before `rig_`: members are initialised in this order, and DamagedFiles
  // already draws from the mutator to make the files for the rig. It must not touch `files_`,
  // which does not exist by then.
  Mutator& mutator_;
  Rig rig_;
  Snapshot files_;
};

TEST(PluginFuzzTest, NoInputAddsAForeignNameAndNoPlainMemberChangesASetting) {
  // By default this makes 20 episodes of up to 50 steps. A step works on what the earlier ones
  // left behind, so a finding is repeated by playing its seed from the start.
  Fuzz(1000, [](Mutator& mutator) {
    Episode episode(mutator);
    for (int i = 0; i < kInputsPerSeed && !HasFailure(); ++i) episode.Step();
  });
}

}  // namespace
}  // namespace suiming::trust
