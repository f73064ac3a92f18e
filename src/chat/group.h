#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "chat/context.h"
#include "chat/reply_template.h"
#include "host/host_api.h"
#include "platform/clock.h"
#include "settings/settings.h"

namespace suiming {

// One member's profile as template values. The host is asked once, when the first is needed.
struct ProfileValues {
  Value sex, level, age, country, province, city, signature;
};

// One robot in one group, for the span of one message, event or pass of a loop, on one thread.
class Group {
 public:
  Group(const Context& context, QQ robot, GroupNumber number)
      : context(context),
        host(context.host),
        robot(robot),
        number(number),
        settings(context.store, robot, number) {}
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;

  bool IsSwitchedOn();

  void Say(std::string_view text) const;

  // Both return whether the host did it. A mute of no time lifts one.
  [[nodiscard]] bool Kick(QQ member) const;
  bool Mute(QQ member, std::chrono::seconds duration) const;

  bool IsOwner(QQ qq);  // The robot's owner, not the group's.
  bool IsSuperAdmin(QQ qq);
  bool IsAdmin(QQ qq);       // The group's owner or one of its administrators.
  bool IsManagement(QQ qq);  // Any of the three.
  // Or perhaps, as the owner's file or the group's command settings cannot be read.
  bool MayBeManagement(QQ qq);

  // Whether the black list that kicks speakers holds the member while its switch is on, and whether
  // he is targeted, so that his messages are recalled. Nothing when a file that would tell cannot
  // be read; its path is then kept for the host's log.
  std::optional<bool> IsListedSpeaker(QQ member);
  std::optional<bool> IsTargeted(QQ member);
  bool IsOwnedByRobot();

  // The host's list, asked for until it is not empty.
  const std::string& AdminList();

  // Values for templates, fetched only if they are used. They must not outlive this object.
  Value NicknameOf(QQ qq) const;
  Value AvatarOf(QQ qq) const;
  ProfileValues ProfileOf(QQ qq) const;
  Value MemberCount() const;
  Value TimeNow() const;

  const Context& context;
  const HostApi& host;
  const QQ robot;
  const GroupNumber number;
  Settings settings;

  // Set for a message whom one of the two files above might have stopped: its rewards, answers and
  // commands are then held back (IsHeldBack).
  bool senderMayBeStopped = false;

 private:
  std::string adminList_;
};

}  // namespace suiming
