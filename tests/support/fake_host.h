#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host_link.h"
#include "toolkit/text.h"

namespace suiming {

// A host with a small world that the test fills. Acts are written down and do not change the world.
// Unless told otherwise it answers true to whatever gives a bool, and kPictureCode to an upload.
class FakeHost : public HostLink {
 public:
  using Handler = std::function<HostResult(HostArguments)>;

  // HostApi makes this "[pic,hash=FAKE,wide=0,high=0,cartoon=false]".
  static constexpr std::string_view kPictureCode = "[pic,hash=FAKE]";

  // The group's owner comes first.
  void SetAdmins(GroupNumber group, const std::vector<QQ>& admins) {
    std::vector<std::string> lines;
    lines.reserve(admins.size());
    for (const QQ admin : admins) lines.push_back(std::to_string(admin));
    const std::lock_guard lock(mutex_);
    admins_[group] = Join(lines, kLineBreak);
  }

  // Sets the member count too.
  void SetMembers(GroupNumber group, std::vector<GroupMemberEntry> members) {
    const std::lock_guard lock(mutex_);
    memberCounts_[group] = static_cast<int32_t>(members.size());
    members_[group] = std::move(members);
  }

  void SetMemberCount(GroupNumber group, int32_t count) {
    const std::lock_guard lock(mutex_);
    memberCounts_[group] = count;
  }

  void SetGroups(QQ robot, std::vector<GroupListEntry> groups) {
    const std::lock_guard lock(mutex_);
    groups_[robot] = std::move(groups);
  }

  // Everybody else is called "昵称" and the QQ.
  void SetNickname(QQ qq, std::string_view nickname) {
    const std::lock_guard lock(mutex_);
    nicknames_[qq] = nickname;
  }

  void SetProfile(QQ qq, FriendInfoRecord profile) {
    const std::lock_guard lock(mutex_);
    profiles_[qq] = std::move(profile);
  }

  void SetAccounts(std::string_view json) { Answer("取框架QQ", json); }

  // These take the place of an API's usual answer. A handler runs on the caller's thread with no
  // lock held, after the call has been written down.
  void Answer(std::string_view api, Handler handler) {
    const std::lock_guard lock(mutex_);
    handlers_[std::string(api)] = std::move(handler);
  }
  void Answer(std::string_view api, std::same_as<bool> auto result) {
    Answer(api, [result](HostArguments) { return HostResult{.number = result}; });
  }
  void Answer(std::string_view api, std::string_view text) {
    Answer(api, [result = HostResult{.text = std::string(text)}](HostArguments) { return result; });
  }
  void Answer(std::string_view api, const char* text) { Answer(api, std::string_view(text)); }

  // The calls since the last time, less the pure queries, each as the API's name and the arguments
  // that are no variables: "发送群消息 10001 555555 你好 false".
  std::vector<std::string> TakeActs() {
    const std::lock_guard lock(mutex_);
    return std::exchange(acts_, {});
  }

  // Counts queries too, and is not reset by TakeActs.
  int CountCalls(std::string_view api) {
    const std::lock_guard lock(mutex_);
    return callCounts_[std::string(api)];
  }

  bool LoadApiDescription(std::string_view, std::string_view) override { return true; }

  HostResult Call(std::string_view api, HostArguments arguments, ResultKind kind) override {
    std::unique_lock lock(mutex_);
    ++callCounts_[std::string(api)];
    if (!IsQuery(api)) acts_.push_back(Describe(api, arguments));

    const auto found = handlers_.find(api);
    if (found == handlers_.end()) {
      FillRecords(api, arguments);
      return {.number = kind == ResultKind::kBool, .text = UsualText(api, arguments)};
    }
    const Handler handler = found->second;
    lock.unlock();
    return handler(arguments);
  }

 private:
  static bool IsQuery(std::string_view api) {
    return Contains(api, "取") || api.starts_with("查") || Contains(api, "是否");
  }

  static std::string Describe(std::string_view api, HostArguments arguments) {
    std::string line(api);
    for (const HostArgument& argument : arguments) {
      if (const auto* wide = std::get_if<int64_t>(&argument)) line += Concat(" ", *wide);
      if (const auto* number = std::get_if<int32_t>(&argument)) line += Concat(" ", *number);
      if (const auto* flag = std::get_if<bool>(&argument)) line += *flag ? " true" : " false";
      if (const auto* real = std::get_if<double>(&argument)) line += " " + std::to_string(*real);
      if (const auto* text = std::get_if<std::string_view>(&argument)) line += Concat(" ", *text);
      if (const auto* bytes = std::get_if<HostBytes>(&argument)) line += Concat(" ", bytes->data);
    }
    return line;
  }

  void FillRecords(std::string_view api, HostArguments arguments) {
    const auto id = [arguments](size_t index) { return std::get<int64_t>(arguments[index]); };
    if (api == "取群列表") {
      *std::get<std::vector<GroupListEntry>*>(arguments[1]) = groups_[id(0)];
    } else if (api == "取群成员列表") {
      *std::get<std::vector<GroupMemberEntry>*>(arguments[2]) = members_[id(1)];
    } else if (api == "取群成员简略信息") {
      std::get<GroupMemberSummaryRecord*>(arguments[2])->memberCount = memberCounts_[id(1)];
    } else if (api == "查询好友信息") {
      *std::get<FriendInfoRecord*>(arguments[2]) = profiles_[id(1)];
    }
  }

  std::string UsualText(std::string_view api, HostArguments arguments) {
    if (api == "取管理层列表") return admins_[std::get<int64_t>(arguments[1])];
    if (api == "上传群图片" || api == "上传好友图片") return std::string(kPictureCode);
    if (api == "强制取昵称") {
      const QQ qq = ToInt64(std::get<std::string_view>(arguments[1]));
      return nicknames_.try_emplace(qq, Concat("昵称", qq)).first->second;
    }
    return {};
  }

  std::mutex mutex_;
  std::map<GroupNumber, std::string> admins_;
  std::map<GroupNumber, std::vector<GroupMemberEntry>> members_;
  std::map<GroupNumber, int32_t> memberCounts_;
  std::map<QQ, std::vector<GroupListEntry>> groups_;
  std::map<QQ, std::string> nicknames_;
  std::map<QQ, FriendInfoRecord> profiles_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, int> callCounts_;
  std::vector<std::string> acts_;
};

}  // namespace suiming
