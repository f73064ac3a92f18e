/*
 * Drives the plugin as a robot host would: it turns messages and events into records, hands them
 * to the plugin's callbacks and keeps the simulated world in step. Each delivery updates the
 * shared state under its mutex, then calls the plugin unlocked. During that call the plugin may
 * queue further events in `consequences`, which are delivered before the outer call returns.
 */
#include "tools/host/host.h"

#include <ctime>

namespace suiming::stand_in {
namespace {

// Brings the group's members and ranks in line with the event; types that are not listed change
// nothing. The target is the one erased, so a `kRobotRemoved` event must carry the robot's number
// as `targetQQ`.
void Apply(const Event& event, Group& group) {
  switch (event.type) {
    case EventType::kMemberJoined:
    case EventType::kMemberInvited: group.Admit(event.targetQQ); break;
    case EventType::kMemberLeft:
    case EventType::kMemberKicked:
    case EventType::kRobotRemoved: group.members.erase(event.targetQQ); break;
    case EventType::kAdminAdded:
    case EventType::kAdminRemoved:
      group.Admit(event.targetQQ);
      group.members[event.targetQQ].rank =
          event.type == EventType::kAdminAdded ? Rank::kAdmin : Rank::kMember;
      break;
    default: break;
  }
}

}  // namespace

// The plugin key is the address of `state_`, so the state must outlive the library. Member order
// sees to that: `state_` is built before `dll_` and destroyed after it. Both texts passed to the
// plugin die at the end of the statement.
Host::Host(const Path& dll, HostOptions options)
    : state_{.journal = Journal(std::move(options.listener))}, dll_(dll) {
  dll_.Initialise(ApiDescription(options.convention).c_str(), PluginKey(state_).c_str());
}

// The callbacks run while both members are still whole; only afterwards is the library freed.
Host::~Host() {
  dll_.OnDisable();
  dll_.OnUnload();
}

// The plugin calls back while it handles a record. So the three deliveries copy the texts that a
// record borrows, and unlock before they hand it over.

int32_t Host::Say(int64_t group, int64_t senderQQ, const std::string& content) {
  std::unique_lock lock(state_.mutex);
  ++state_.messagesReceived;
  // Events and the plugin's own private messages draw on the same counter, so no two of them share
  // a number.
  const int32_t messageReq = ++state_.lastSequence;
  Group& place = state_.world.GroupOf(group);
  const std::string groupName = place.name;
  std::string card;
  // A sender outside the group is not admitted by speaking: the message is delivered with an empty
  // card.
  if (const auto sender = place.members.find(senderQQ); sender != place.members.end()) {
    sender->second.lastMessageTime = std::time(nullptr);
    card = sender->second.card;
  }
  lock.unlock();

  dll_.OnGroupMessage(GroupMessageRecord({.senderQQ = senderQQ,
                                          .group = group,
                                          .messageReq = messageReq,
                                          .messageRandom = MessageRandom(messageReq),
                                          .groupName = groupName.c_str(),
                                          .senderCard = card.c_str(),
                                          .content = content.c_str()}));
  DeliverConsequences();
  return messageReq;
}

// Takes no sequence number. A `sourceGroup` of 0 makes the record a friend's message, any other
// value a temporary session's.
void Host::Whisper(int64_t senderQQ, const std::string& content, int64_t sourceGroup) {
  std::unique_lock lock(state_.mutex);
  ++state_.messagesReceived;
  const std::string nickname = state_.world.PersonOf(senderQQ).nickname;
  lock.unlock();

  dll_.OnPrivateMessage(PrivateMessageRecord({.senderQQ = senderQQ,
                                              .sourceGroup = sourceGroup,
                                              .sourceName = nickname.c_str(),
                                              .content = content.c_str()}));
  DeliverConsequences();
}

void Host::Deliver(const Event& event) {
  std::unique_lock lock(state_.mutex);
  const int32_t eventSeq = ++state_.lastSequence;
  Group& group = state_.world.GroupOf(event.group);
  // The world changes before the plugin hears of it, so a member list fetched while it handles
  // `kMemberLeft` no longer holds the target.
  Apply(event, group);
  const std::string groupName = group.name;
  const std::string operatorNickname = state_.world.PersonOf(event.operatorQQ).nickname;
  const std::string targetNickname = state_.world.PersonOf(event.targetQQ).nickname;
  lock.unlock();

  dll_.OnFrameworkEvent(EventRecord({.type = event.type,
                                     .group = event.group,
                                     .operatorQQ = event.operatorQQ,
                                     .targetQQ = event.targetQQ,
                                     .eventSeq = eventSeq,
                                     .groupName = groupName.c_str(),
                                     .operatorNickname = operatorNickname.c_str(),
                                     .targetNickname = targetNickname.c_str(),
                                     .content = event.content.c_str()}));
}

void Host::Raise(const Event& event) {
  Deliver(event);
  DeliverConsequences();
}

// Works the queue off from the front until it is empty, including events added meanwhile. An
// approved join request, for example, queues `kMemberJoined`; delivering that admits the member
// and tells the plugin, which may call the host again. Hence the event is copied and removed
// first, and the lock is released around `Deliver`.
void Host::DeliverConsequences() {
  std::unique_lock lock(state_.mutex);
  while (!state_.consequences.empty()) {
    const Event event = state_.consequences.front();
    state_.consequences.pop_front();
    lock.unlock();
    Deliver(event);
    lock.lock();
  }
}

World Host::CopyWorld() {
  const std::lock_guard lock(state_.mutex);
  return state_.world;
}

// Replaces the world alone: sequence numbers, message counts, recalled messages and the journal
// carry on.
void Host::SetWorld(World world) {
  const std::lock_guard lock(state_.mutex);
  state_.world = std::move(world);
}

}  // namespace suiming::stand_in
