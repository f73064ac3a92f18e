#include "trust/rig.h"

namespace suiming::trust {
namespace {

struct Operation {
  FileOperation kind;
  Path path;

  bool operator==(const Operation&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Operation& operation) {
  constexpr std::array kNames = {"read", "write", "rename"};
  return out << kNames.at(static_cast<size_t>(operation.kind)) << " of " << operation.path.Text();
}

// What came of one message.
struct Trial {
  std::vector<Operation> operations;
  std::string reply;  // The last thing that the robot said in the group.
  Snapshot files;
};

// Gives one command again and again, each time on the same files.
class Bench {
 public:
  explicit Bench(const Snapshot& start) : start_(start), rig_(start) {}

  const Snapshot& Start() const { return start_; }

  // A failed write fails again when it is repeated at once, and a `lasting` fault whenever it is.
  Trial Try(QQ sender, std::string_view message, size_t failing = SIZE_MAX, bool lasting = false) {
    Trial trial;
    std::vector<Operation>& seen = trial.operations;
    rig_.files.Watch([&](FileOperation kind, const Path& path) {
      const Operation operation{kind, path};
      const bool repeats = kind == FileOperation::kWrite && seen.back() == operation;
      if (!repeats) seen.push_back(operation);
      if (lasting && failing < seen.size()) return operation != seen[failing];
      return seen.size() - 1 != failing;
    });
    for (const std::string& act : rig_.Deliver(rig_.Numbered(1, sender, message))) {
      if (act.starts_with("发送群消息 10001 555555 ")) trial.reply = act;
    }
    rig_.plugin.OnUnload();
    rig_.plugin.GetContext().tasks.Open();
    rig_.files.Watch(nullptr);
    trial.files = TakeSnapshot(rig_.data);
    Restore(rig_.data, trial.files, start_);
    return trial;
  }

 private:
  const Snapshot start_;
  Rig rig_;
};

// Every message is logged and counted, and no reply speaks of that.
std::vector<std::string> ChangedSettings(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> names = ChangedFiles(before, after);
  std::erase(names, GroupFile("信息记录"));
  std::erase(names, GroupFile("数据统计"));
  return names;
}

// Their reply says that the host has removed somebody, which is so whatever gets recorded of it.
bool ConfirmsAKick(const Sample& sample) {
  return sample.trigger == "踢" || sample.trigger == "全局踢出";
}

// Returns whether the command writes.
bool FailEachOperation(Bench& bench, const Sample& sample) {
  const Snapshot& start = bench.Start();
  const Trial healthy = bench.Try(kOwner, sample.message);
  if (ChangedSettings(start, healthy.files).empty()) return false;
  EXPECT_NE(healthy.reply, "") << sample.message;

  for (size_t failing = 0; failing < healthy.operations.size(); ++failing) {
    SCOPED_TRACE(testing::Message() << sample.message << " with a failed "
                                    << healthy.operations[failing] << ", number " << failing);
    const Trial faulty = bench.Try(kOwner, sample.message, failing);
    for (const std::string& name : ChangedFiles(start, faulty.files)) {
      if (ConfirmsAKick(sample) && name == GroupFile("数据统计")) continue;  // It counts twice.
      EXPECT_TRUE(BytesOf(faulty.files, name) == BytesOf(healthy.files, name) &&
                  healthy.files.contains(name))
          << name << " is neither old nor new";
    }
    if (ConfirmsAKick(sample)) continue;
    if (faulty.reply == healthy.reply) {
      EXPECT_THAT(ChangedSettings(healthy.files, faulty.files), testing::IsEmpty())
          << "confirmed, but not stored";
    } else {
      EXPECT_FALSE(Contains(faulty.reply, "成功")) << faulty.reply;
    }
  }
  return true;
}

Snapshot After(const Snapshot& start, std::initializer_list<const char*> commands) {
  Rig rig(start);
  for (const char* command : commands) rig.Say(kOwner, command);
  return TakeSnapshot(rig.data);
}

// Each command is tried on the first of these files that it changes.
TEST(FileFaultTest, NoCommandConfirmsOrLosesAnythingWhenOneOperationFails) {
  Bench busy(After(BusyGroupFiles(), {"关闭重复检测", "关闭刷屏检测"}));  // They note each message.
  Bench fresh(NewGroupFiles());
  Bench off(After(NewGroupFiles(), {"关闭群管"}));
  std::vector<std::string> writeNothing;
  for (const Sample& sample : Samples()) {
    const auto writes = [&](Bench* bench) { return FailEachOperation(*bench, sample); };
    if (std::ranges::none_of(std::array{&busy, &fresh, &off}, writes)) {
      writeNothing.push_back(sample.trigger);
    }
  }
  // Any other would have a sample that is not understood.
  EXPECT_THAT(writeNothing,
              testing::Each(testing::AnyOf(
                  testing::StartsWith("查"),
                  testing::AnyOfArray(std::vector<std::string>{
                      "邀请排行", "我的邀请", "今日邀请排行", "开启定时",     "关闭定时",
                      "全体禁言", "全体解禁", "运行状态",     "禁言",         "解禁",
                      "设置管理", "取消管理", "修改名片",     "修改头衔",     "发言排行",
                      "今日数据", "清屏",     "通知全体成员", "撤回成员信息", "撤回信息"}))))
      << Join(writeNothing, " ");
}

// The built-in levels and triggers must not stand in for those that the group has stored. A refusal
// may say that the rights could not be read.
TEST(FileFaultTest, NoFailedReadGivesAnybodyARightThatHeLacks) {
  Rig rig(NewGroupFiles());
  rig.Put(GroupFile("指令系统"), "权限配置", "踢+对方QQ/at对方", "主人");
  rig.Put(GroupFile("指令系统"), "超管", "超管", "50002|");
  Bench bench(TakeSnapshot(rig.data));
  for (const char* message : {"踢50001", "禁言50002 1天", "禁言20001 1天"}) {
    const Trial healthy = bench.Try(kAdmin, message);
    for (size_t failing = 0; failing < healthy.operations.size(); ++failing) {
      EXPECT_THAT(bench.Try(kAdmin, message, failing, /*lasting=*/true).reply,
                  testing::AnyOf("", healthy.reply, testing::HasSubstr("无权"),
                                 testing::HasSubstr("操作失败")))
          << message << " with a failed " << healthy.operations[failing];
    }
  }
}

}  // namespace
}  // namespace suiming::trust
