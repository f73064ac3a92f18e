#include "support/plugin_test.h"

#include <algorithm>
#include <latch>
#include <thread>

namespace suiming {
namespace {

Path Installed(const TempFolder& folder) {
  folder.Write("suiming.ini", Concat("[settings]\nDataDirectory=", folder.Root().Text(),
                                     "\nAvatarEndpoint=http://avatar.test"
                                     "\nQrUploadEndpoint=http://qr.test/upload"
                                     "\nQrDecodeEndpoint=http://qr.test/decode"
                                     "\nQuoteEndpointUrl=http://quote.test"));
  return folder.Root();
}

bool IsLoggedNumber(std::string_view act) {
  const std::string line = TextBetween(act, "输出日志 ", " ");
  return !line.empty() && std::ranges::all_of(line, IsDigit);
}

}  // namespace

void PrintTo(const Acts& acts, std::ostream* out) {
  if (acts.empty()) *out << "nothing";
  for (const std::string& act : acts) *out << "\n      " << ReplaceAll(act, "\r\n", "\\r\\n");
}

std::string Said(std::string_view text, GroupNumber group) {
  return Concat("发送群消息 10001 ", group, " ", text, " false");
}

std::string Told(QQ friendQQ, std::string_view text) {
  return Concat("发送好友消息 10001 ", friendQQ, " ", text);
}

std::string Logged(std::string_view line) { return Concat("输出日志 ", line, " 32768 16777215"); }

std::string GroupFile(std::string_view folder, GroupNumber group) {
  return Concat("10001\\", folder, "\\", group, ".ini");
}

void OnEightThreads(const std::function<void(int)>& work) {
  std::array<std::jthread, 8> threads;
  std::latch ready(threads.size());
  for (int i = 0; i < std::ssize(threads); ++i) {
    threads[i] = std::jthread([&, i] {
      ready.arrive_and_wait();
      work(i);
    });
  }
  for (std::jthread& thread : threads) thread.join();
}

PluginTest::PluginTest()
    : clock([this] { return GetContext().tasks.CountRunning(); }),
      plugin(host, clock, http, files, Installed(data)) {
  Put("10001\\主人系统\\配置.ini", "配置", "主人", "20001");
  Put("全局配置\\分群开关.ini", "10001", "555555", "1");
  Put(GroupFile("指令系统"), "超管", "超管", "30001|");
  host.SetAdmins(kGroup, {kGroupOwner, kAdmin});
}

PluginTest::~PluginTest() { plugin.OnUnload(); }

GroupMessageEvent PluginTest::Message(QQ sender, std::string_view content, GroupNumber group) {
  const int32_t number = ++messageCount_;
  return {.senderQQ = sender,
          .robotQQ = kRobot,
          .messageReq = number,
          .groupNumber = group,
          .groupName = "测试群",
          .messageRandom = 7000 + number,
          .content = std::string(content)};
}

PrivateMessageEvent PluginTest::PrivateMessage(QQ sender, std::string_view content,
                                               GroupNumber sourceGroup) {
  return {.senderQQ = sender,
          .robotQQ = kRobot,
          .sourceGroup = sourceGroup,
          .content = std::string(content),
          .messageType = sourceGroup ? PrivateMessageType::kTemporary : PrivateMessageType::kFriend,
          .sourceName = "来源"};
}

FrameworkEvent PluginTest::Event(FrameworkEventType type, QQ target, QQ operatorQQ,
                                 GroupNumber group) {
  return {.robotQQ = kRobot,
          .groupNumber = group,
          .operatorQQ = operatorQQ,
          .targetQQ = target,
          .eventSeq = 77,
          .groupName = "测试群",
          .operatorNickname = Concat("昵称", operatorQQ),
          .targetNickname = Concat("昵称", target),
          .eventType = type};
}

Acts PluginTest::Say(QQ sender, std::string_view content, GroupNumber group) {
  return Deliver(Message(sender, content, group));
}

Acts PluginTest::Whisper(QQ sender, std::string_view content, GroupNumber sourceGroup) {
  return Deliver(PrivateMessage(sender, content, sourceGroup));
}

Acts PluginTest::Deliver(const GroupMessageEvent& message) {
  plugin.OnGroupMessage(message);
  Acts acts = TakeActs();
  std::erase_if(acts, IsLoggedNumber);
  return acts;
}

Acts PluginTest::Deliver(const PrivateMessageEvent& message) {
  plugin.OnPrivateMessage(message);
  return TakeActs();
}

Acts PluginTest::Deliver(const FrameworkEvent& event) {
  plugin.OnFrameworkEvent(event);
  return TakeActs();
}

Acts PluginTest::Advance(std::chrono::milliseconds duration) {
  clock.Advance(duration);
  Acts acts;
  host.TakeActs().swap(acts);
  return acts;
}

void PluginTest::Put(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view value) {
  IniFile ini(data.Read(file));
  ASSERT_TRUE(ini.Set(section, key, value));
  data.Write(file, ini.Bytes());
}

std::string PluginTest::LoggedReadFailure(std::string_view file) const {
  return Logged(Concat("读取失败：", GetContext().store.PathOf(file).Text()));
}

std::string PluginTest::LoggedSaveFailure(std::string_view file) const {
  return Logged(Concat("保存失败：", GetContext().store.PathOf(file).Text()));
}

std::string PluginTest::Stored(std::string_view file, std::string_view section,
                               std::string_view key) const {
  return std::string(IniFile(data.Read(file)).Get(section, key));
}

}  // namespace suiming
