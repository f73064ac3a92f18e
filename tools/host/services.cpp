/*
 * Implements the functions that the plugin calls on its host, against a world in memory.
 * `ApiDescription` publishes their addresses by name and `PluginKey` supplies the key that leads
 * each call back to its `HostState`. `Entry` wraps a function for the C boundary: it resolves the
 * key, locks the state and keeps returned strings alive. The functions therefore use the state
 * without locking, and most record what they did in the journal.
 */
#include "tools/host/services.h"

#include <type_traits>

#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

// The parameter kinds of the host's functions.
using QQ = int64_t;
using Text = const char*;
using Bool = int32_t;
using Slot = void**;

constexpr int32_t kApproveGroupRequest = 11;
// The tenth like still succeeds; the eleventh is refused.
constexpr int32_t kLikesPerDay = 10;

// Turns each part into text and joins them with spaces, so "退群" and 200001 become "退群 200001".
template <typename... Parts>
void Note(HostState& host, const Parts&... parts) {
  host.journal.Add(Join(std::vector{Concat(parts)...}, " "));
}

// Notes a call that the host may refuse, and returns `allowed`.
template <typename... Parts>
bool NoteIf(bool allowed, HostState& host, const Parts&... parts) {
  allowed ? Note(host, parts...) : Note(host, parts..., "(refused)");
  return allowed;
}

// Messages.

Text OutputLog(HostState& host, Text line, int32_t, int32_t) {
  Note(host, "输出日志", line);
  return "";
}

Text SendGroupMessage(HostState& host, QQ, QQ group, Text content, Bool) {
  // Counted before the membership check, so a refused message also raises the total that
  // `GetFrameworkQQ` reports.
  ++host.messagesSent;
  NoteIf(host.world.GroupOf(group).members.contains(kRobot), host, "发送群消息", group, content);
  return "";
}

// Hands back the new sequence number and the random value computed from it. Nothing is stored for
// the message, as the value can be computed again.
Text SendFriendMessage(HostState& host, QQ, QQ qq, Text content, int64_t* random, int32_t* req) {
  ++host.messagesSent;
  *req = ++host.lastSequence;
  *random = MessageRandom(*req);
  Note(host, "发送好友消息", qq, content);
  return "";
}

Text SendGroupTempMessage(HostState& host, QQ, QQ group, QQ qq, Text content, int64_t* random,
                          int32_t* req) {
  ++host.messagesSent;
  *req = ++host.lastSequence;
  *random = MessageRandom(*req);
  Note(host, "发送群临时消息", group, qq, content);
  return "";
}

std::string UploadPicture(HostState&, QQ, QQ, Bool, const void*, int32_t size) {
  // The code depends on the size alone: 2048 bytes give "[pic,hash=2048]", and so does any other
  // picture of that size. An empty picture gives an empty code.
  return size == 0 ? "" : Concat("[pic,hash=", size, "]");
}

// There is no picture server. A made-up code can name a real one: "[pic,hash=1,url=http://…]".
std::string GetPictureUrl(HostState&, Text code, QQ, QQ) { return TextBetween(code, "url=", "]"); }

Bool RecallGroupMessage(HostState& host, QQ, QQ group, int64_t random, int32_t req) {
  const bool known = req <= host.lastSequence && random == MessageRandom(req);
  // `insert` reports whether the number is new, so a second recall is refused. It is reached only
  // for a known message: with `lastSequence` at 7, a recall of 8 is refused and leaves no trace in
  // `recalled`.
  return NoteIf(known && host.recalled.insert(req).second, host, "撤回消息_群聊", group, req);
}

// Groups.

std::string GetAdminList(HostState& host, QQ, QQ group) {
  std::vector<std::string> lines;
  // The order of the ranks puts owners before administrators.
  for (const Rank rank : {Rank::kOwner, Rank::kAdmin}) {
    for (const QQ qq : host.world.GroupOf(group).Holders(rank)) lines.push_back(Concat(qq));
  }
  return Join(lines, kLineBreak);
}

// Returns the count and stores a new array block in the slot; the block and its entries become the
// plugin's.
int32_t GetGroupMemberList(HostState& host, QQ, QQ group, Slot members) {
  std::vector<void*> entries;
  for (const auto& [qq, member] : host.world.GroupOf(group).members) {
    entries.push_back(NewMemberEntry(qq, host.world.PersonOf(qq), member));
  }
  *members = NewArrayBlock(entries);
  return std::ssize(entries);
}

int32_t GetGroupList(HostState& host, QQ, Slot groups) {
  std::vector<void*> entries;
  for (const auto& [number, group] : host.world.groups) {
    // Groups that the world knows but the robot is not in are left out.
    if (group.members.contains(kRobot)) entries.push_back(NewGroupEntry(number, group));
  }
  *groups = NewArrayBlock(entries);
  return std::ssize(entries);
}

Text GetGroupMemberSummary(HostState& host, QQ, QQ group, Slot summary) {
  // Here the slot already points to a record of the plugin's, which is filled in place; the list
  // functions store a new block in it instead.
  FillMemberSummary(*summary, host.world.GroupOf(group));
  return "";
}

Text SetGroupCard(HostState& host, QQ, QQ number, QQ qq, Text card) {
  Group& group = host.world.GroupOf(number);
  const bool allowed = group.members.contains(qq) && group.RankOf(kRobot) >= Rank::kAdmin;
  // The card changes only after the membership check, so indexing cannot add a member by accident.
  if (NoteIf(allowed, host, "设置群名片", number, qq, card)) group.members[qq].card = card;
  return "";
}

Bool SetMemberTitle(HostState& host, QQ, QQ number, QQ qq, Text title) {
  const Group& group = host.world.GroupOf(number);
  // A title takes the owner's rank, while a card needs only an administrator's. The title goes to
  // the journal and is not kept in the world.
  const bool allowed = group.members.contains(qq) && group.RankOf(kRobot) == Rank::kOwner;
  return NoteIf(allowed, host, "设置专属头衔", number, qq, title);
}

Bool SetGroupAdmin(HostState& host, QQ, QQ number, QQ qq, Bool cancel) {
  Group& group = host.world.GroupOf(number);
  // Both conditions count: an administrator cannot appoint others, and an owner still has to
  // outrank the target.
  const bool allowed = group.RobotOutranks(qq) && group.RankOf(kRobot) == Rank::kOwner;
  // A non-zero `cancel` demotes the member.
  if (allowed) group.members[qq].rank = cancel ? Rank::kMember : Rank::kAdmin;
  return NoteIf(allowed, host, "设置管理员", number, qq, cancel ? "取消" : "设置");
}

// The member is gone from the world at once, but no `kMemberKicked` event is queued; a caller who
// wants the plugin told must raise one.
Bool RemoveGroupMember(HostState& host, QQ, QQ number, QQ qq, Bool) {
  Group& group = host.world.GroupOf(number);
  const bool allowed = group.RobotOutranks(qq);
  if (allowed) group.members.erase(qq);
  return NoteIf(allowed, host, "删除群成员", number, qq);
}

// The mute is only noted: the world keeps no end time, and a muted member can still speak through
// `Host::Say`.
Bool MuteGroupMember(HostState& host, QQ, QQ group, QQ qq, int32_t seconds) {
  const bool allowed = host.world.GroupOf(group).RobotOutranks(qq);
  return NoteIf(allowed, host, "禁言群成员", group, qq, seconds);
}

Bool MuteAll(HostState& host, QQ, QQ number, Bool on) {
  Group& group = host.world.GroupOf(number);
  const bool allowed = group.RankOf(kRobot) >= Rank::kAdmin;
  if (allowed) group.allMuted = on;
  return NoteIf(allowed, host, "全员禁言", number, on);
}

// Approval queues the join instead of carrying it out, because the plugin is usually still inside
// its own callback. The host delivers it afterwards, and that admits the newcomer. When the robot
// was invited, the newcomer is the robot itself and not `qq`. Any other action is noted and
// changes nothing.
Bool HandleGroupVerification(HostState& host, QQ, QQ group, QQ qq, int64_t, int32_t action,
                             EventType type, Text reason) {
  Note(host, "处理群验证事件", group, qq, action, reason);
  if (action == kApproveGroupRequest) {
    host.consequences.push_back({.type = EventType::kMemberJoined,
                                 .group = group,
                                 .operatorQQ = kRobot,
                                 .targetQQ = type == EventType::kRobotInvited ? kRobot : qq});
  }
  return true;
}

Text RequestJoinGroup(HostState& host, QQ, QQ group, Text) {
  Note(host, "添加群", group);
  return "";
}

Bool QuitGroup(HostState& host, QQ, QQ group) {
  // `erase` returns the number removed: 1 the first time, then 0, so leaving a group twice is
  // refused.
  return NoteIf(host.world.GroupOf(group).members.erase(kRobot) > 0, host, "退群", group);
}

// The payment password is no business of the journal's.
Text SendGroupExclusiveRedPacket(HostState& host, QQ, int32_t count, int32_t amount, QQ group,
                                 Text recipients, Text greeting, Bool, Text password, int32_t,
                                 Slot) {
  // An empty password is what gets the call refused; any other passes, whatever the amount.
  NoteIf(*password != '\0', host, "群聊专属红包", group, recipients, count, amount, greeting);
  return "";
}

// People.

std::string ForceGetNickname(HostState& host, QQ, Text qq) {
  return host.world.PersonOf(ToInt64(qq)).nickname;
}

Bool QueryFriendInfo(HostState& host, QQ, QQ qq, Slot profile) {
  FillProfile(*profile, host.world.PersonOf(qq));
  return true;
}

Text SendProfileLike(HostState& host, QQ, QQ qq) {
  // The count rises with refused likes as well, so once past the limit it stays past it.
  const bool allowed = ++host.world.PersonOf(qq).likes <= kLikesPerDay;
  return NoteIf(allowed, host, "QQ点赞", qq) ? "成功" : "每天最多给他点10个赞哦";
}

Bool HandleFriendVerification(HostState& host, QQ, QQ qq, int64_t, int32_t action) {
  Note(host, "处理好友验证事件", qq, action);
  return true;
}

Text AddFriend(HostState& host, QQ, QQ qq, Text, Text) {
  Note(host, "添加好友", qq);
  return "";
}

Text DeleteFriend(HostState& host, QQ, QQ qq) {
  Note(host, "删除好友", qq);
  return "";
}

// The host itself.

std::string GetFrameworkQQ(HostState& host) {
  // The text is JSON with the robot's number as a key. With 3 messages received and 2 sent, it
  // contains "收:3,发:2".
  return Concat(R"({"QQlist":{")", kRobot, R"(":{"昵称":")", host.world.PersonOf(kRobot).nickname,
                R"(","登录状态":"登录完毕","等级信息":"16|1.5|2.0|12","收发信息":"1小时 收:)",
                host.messagesReceived, ",发:", host.messagesSent,
                R"(,速:0条/分","登录IP":"127.0.0.1"}}})");
}

Bool HasApiPermission(HostState&, Text) { return true; }

// The two C entry points of one of the functions above: the plugin key takes the state's place.
template <auto kFunction>
struct Entry;

// Deduces the result and parameter types from the function itself, so a changed signature changes
// both entry points with it.
template <typename Result, typename... Arguments, Result (*kFunction)(HostState&, Arguments...)>
struct Entry<kFunction> {
  // A std::string cannot cross the C boundary, so such a result leaves as a pointer to its
  // characters.
  static constexpr bool kGivesString = std::is_same_v<Result, std::string>;
  using Word = std::conditional_t<kGivesString, Text, Result>;

  static Word __cdecl Leaving(Text key, Arguments... arguments) {
    // The key is the state's address in decimal, as `PluginKey` writes it. One that reads as 0
    // ends the call with a null or zero result.
    auto* host = reinterpret_cast<HostState*>(static_cast<uintptr_t>(ToInt64(key)));
    if (!host) return {};
    // Held until the function returns. Journal lines are added under it, so a listener runs with
    // the host locked and must not call back into the host.
    const std::lock_guard lock(host->mutex);
    if constexpr (kGivesString) {
      // The answer is stored under the calling thread's id, so the pointer stays good until that
      // thread's next call that returns a string, and other threads do not overwrite it.
      return (host->answers[std::this_thread::get_id()] = kFunction(*host, arguments...)).c_str();
    } else {
      return kFunction(*host, arguments...);
    }
  }

  // Differs only in who removes the arguments from the stack: under __stdcall the function called,
  // under __cdecl the caller. The plugin must call by the convention whose address it was given.
  static Word __stdcall Removing(Text key, Arguments... arguments) {
    return Leaving(key, arguments...);
  }
};

// One published function under the name the plugin looks up, with an address for each convention.
struct Api {
  std::string_view name;
  uintptr_t removing;
  uintptr_t leaving;
};

// Naming a function here is what instantiates its two entry points. The same function may be
// published under several names, as `UploadPicture` is.
template <auto kFunction>
Api Publish(std::string_view name) {
  return {name, reinterpret_cast<uintptr_t>(&Entry<kFunction>::Removing),
          reinterpret_cast<uintptr_t>(&Entry<kFunction>::Leaving)};
}

}  // namespace

// Builds a JSON object of names and decimal addresses, such as {"退群":4096,…}. A new function is
// reachable for the plugin once it is listed here, under the exact name that the plugin uses.
std::string ApiDescription(Convention convention) {
  const Api apis[] = {
      Publish<OutputLog>("输出日志"),
      Publish<SendGroupMessage>("发送群消息"),
      Publish<SendFriendMessage>("发送好友消息"),
      Publish<SendGroupTempMessage>("发送群临时消息"),
      Publish<UploadPicture>("上传群图片"),
      Publish<UploadPicture>("上传好友图片"),
      Publish<GetPictureUrl>("取图片下载地址"),
      Publish<RecallGroupMessage>("撤回消息_群聊"),
      Publish<GetAdminList>("取管理层列表"),
      Publish<GetGroupMemberList>("取群成员列表"),
      Publish<GetGroupList>("取群列表"),
      Publish<GetGroupMemberSummary>("取群成员简略信息"),
      Publish<SetGroupCard>("设置群名片"),
      Publish<SetMemberTitle>("设置专属头衔"),
      Publish<SetGroupAdmin>("设置管理员"),
      Publish<RemoveGroupMember>("删除群成员"),
      Publish<MuteGroupMember>("禁言群成员"),
      Publish<MuteAll>("全员禁言"),
      Publish<HandleGroupVerification>("处理群验证事件"),
      Publish<RequestJoinGroup>("添加群"),
      Publish<QuitGroup>("退群"),
      Publish<SendGroupExclusiveRedPacket>("群聊专属红包"),
      Publish<ForceGetNickname>("强制取昵称"),
      Publish<QueryFriendInfo>("查询好友信息"),
      Publish<SendProfileLike>("QQ点赞"),
      Publish<HandleFriendVerification>("处理好友验证事件"),
      Publish<AddFriend>("添加好友"),
      Publish<DeleteFriend>("删除好友"),
      Publish<GetFrameworkQQ>("取框架QQ"),
      Publish<HasApiPermission>("api是否有权限"),
  };
  // One choice for the whole table: conventions are never mixed in a description.
  const bool removing = convention == Convention::kHostRemovesArguments;
  std::vector<std::string> members;
  for (const Api& api : apis) {
    members.push_back(Concat('"', api.name, "\":", removing ? api.removing : api.leaving));
  }
  return Concat('{', Join(members, ","), '}');
}

// Valid only while `state` stays alive at this address.
std::string PluginKey(HostState& state) { return Concat(reinterpret_cast<uintptr_t>(&state)); }

}  // namespace suiming::stand_in
