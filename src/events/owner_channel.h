#pragma once

#include <functional>
#include <string_view>

#include "host/host_api.h"
#include "settings/owner_relay_id_file.h"
#include "settings/settings.h"

namespace suiming {

// How the first line of a notice begins when the owner can answer it. The id follows.
inline constexpr std::string_view kMessageIdLabel = "信息ID=";
inline constexpr std::string_view kRequestIdLabel = "处理ID=";

// A robot's private line to its owner. The texts may hold whatever strangers have written.
class OwnerChannel {
 public:
  // `settings` is that robot's view, of any group or none.
  OwnerChannel(const HostApi& host, Settings& settings) : host_(host), settings_(settings) {}

  // 0 when none is set.
  QQ Owner() const;

  void Tell(std::string_view text) const;

  // Each keeps its record under the next id, and sends the notice below a line with that id. If the
  // record cannot be kept that line is left out, lest the owner's answer go to an older record.
  void Relay(const RelayedMessageRecord& message, std::string_view notice) const;
  void Ask(const PendingFriendRequest& request, std::string_view notice) const;
  void Ask(const PendingInvitation& request, std::string_view notice) const;

 private:
  using Record = std::function<void(IniFile&, std::string_view id)>;

  void AskAbout(std::string_view kind, std::string_view request, std::string_view notice) const;
  void TellNumbered(const Setting& counter, std::string_view label, std::string_view notice,
                    const Record& record) const;

  const HostApi& host_;
  Settings& settings_;
};

}  // namespace suiming
