#include "events/owner_channel.h"

#include "chat/reply_template.h"
#include "settings/owner_config_file.h"

namespace suiming {

QQ OwnerChannel::Owner() const { return settings_.GetInt64(owner_config::kOwnerList); }

void OwnerChannel::Tell(std::string_view text) const {
  host_.SendFriendMessage(settings_.Robot(), Owner(), DisarmFileCodes(text));
}

void OwnerChannel::Relay(const RelayedMessageRecord& message, std::string_view notice) const {
  TellNumbered(owner_relay::kMessageCounter, kMessageIdLabel,
               Concat(notice, "\r\n回复格式：长按回复\\回复+信息ID+回复内容"),
               [&](IniFile& ini, std::string_view id) {
                 ini.Set(owner_relay::kMessages.name, id, message.Text());
               });
}

void OwnerChannel::Ask(const PendingFriendRequest& request, std::string_view notice) const {
  AskAbout(owner_relay::kFriendRequestKind, request.Text(), notice);
}

void OwnerChannel::Ask(const PendingInvitation& request, std::string_view notice) const {
  AskAbout(owner_relay::kInvitationKind, request.Text(), notice);
}

void OwnerChannel::AskAbout(std::string_view kind, std::string_view request,
                            std::string_view notice) const {
  TellNumbered(owner_relay::kRequestCounter, kRequestIdLabel,
               Concat(notice, "\r\n处理格式：长按回复同意*拒绝或同意*拒绝+处理ID"),
               [&](IniFile& ini, std::string_view id) {
                 ini.Set(owner_relay::kRequests.name, id, request);
                 ini.Set(owner_relay::kRequestKinds.name, id, kind);
               });
}

void OwnerChannel::TellNumbered(const Setting& counter, std::string_view label,
                                std::string_view notice, const Record& record) const {
  std::string id;
  const bool saved = settings_.Edit(owner_relay::kFile, [&](IniFile& ini) {
    id = std::to_string(owner_relay::NextRelayId(ini, counter));
    record(ini, id);
  });
  Tell(saved ? Concat(label, id, kLineBreak, notice) : std::string(notice));
}

}  // namespace suiming
