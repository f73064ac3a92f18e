#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/events.h"
#include "host/host_link.h"
#include "host/ids.h"
#include "host/records.h"

namespace suiming {

enum class GroupRequestAction : int32_t { kApprove = 11, kReject = 12, kIgnore = 14 };
enum class FriendRequestAction : int32_t { kApprove = 1, kReject = 2 };

// What is left out stays as it is.
struct ProfileChanges {
  std::optional<std::string> nickname;
  std::optional<int32_t> sex;  // 1 or 2; any other is sent as 1.
  std::optional<std::string> birthday;
  std::optional<int32_t> occupation;  // 1 to 14; any other is sent as 1.
  std::optional<std::string> company;
  std::optional<std::string> location;
  std::optional<std::string> homeTown;
  std::optional<std::string> email;
  std::optional<std::string> personalNote;
};

// Everything the plugin can ask of the host; `robot` is the account that acts. Any thread may call
// any method. None reports an error: an API that the host does not offer gives the empty text, 0,
// false, an empty list or a zeroed record. A parameter named only for its type (`text1`, `flag`) is
// one whose meaning the host does not publish.
class HostApi {
 public:
  explicit HostApi(HostLink& link) : link_(link) {}

  // See HostLink.
  bool LoadApiDescription(std::string_view pluginKey, std::string_view description) const {
    return link_.LoadApiDescription(pluginKey, description);
  }

  static std::string ReturnEmptyText() { return {}; }

  // Messages and media.

  std::string SendGroupMessage(QQ robot, GroupNumber group, std::string_view content,
                               bool anonymous = false) const;
  std::string SendFriendMessage(QQ robot, QQ friendQQ, std::string_view content,
                                int64_t* messageRandom = nullptr,
                                int32_t* messageReq = nullptr) const;
  std::string SendGroupTempMessage(QQ robot, GroupNumber group, QQ member, std::string_view content,
                                   int64_t* messageRandom = nullptr,
                                   int32_t* messageReq = nullptr) const;
  std::string SendFriendJsonMessage(QQ robot, QQ friendQQ, std::string_view json,
                                    int64_t* messageRandom = nullptr,
                                    int32_t* messageReq = nullptr) const;
  std::string SendGroupJsonMessage(QQ robot, GroupNumber group, std::string_view json,
                                   bool flag = false) const;
  std::string SendFriendXmlMessage(QQ robot, QQ friendQQ, std::string_view xml,
                                   int64_t* messageRandom = nullptr,
                                   int32_t* messageReq = nullptr) const;
  std::string SendGroupXmlMessage(QQ robot, GroupNumber group, std::string_view xml,
                                  bool flag = false) const;
  // An upload gives the code that puts the picture, voice or video into a message.
  std::string UploadGroupPicture(QQ robot, GroupNumber group, bool flag, std::string_view picture,
                                 int32_t width = 0, int32_t height = 0, bool cartoon = false) const;
  std::string UploadFriendPicture(QQ robot, QQ friendQQ, bool flag, std::string_view picture,
                                  int32_t width = 0, int32_t height = 0,
                                  bool cartoon = false) const;
  std::string UploadGroupVoice(QQ robot, GroupNumber group, int32_t number, std::string_view text,
                               std::string_view voice, int32_t time = 0) const;
  std::string UploadFriendVoice(QQ robot, QQ friendQQ, int32_t number, std::string_view text,
                                std::string_view voice, int32_t time = 0) const;
  std::string UploadShortVideo(QQ robot, int64_t target, std::string_view text,
                               std::string_view video, int32_t width = 0, int32_t height = 0,
                               int32_t time = 0) const;
  std::string GetPictureUrl(std::string_view pictureCode, QQ robot = 0,
                            GroupNumber group = 0) const;
  std::string GetGroupShortVideoUrl(QQ robot, GroupNumber group, int64_t number,
                                    std::string_view text1, std::string_view text2,
                                    std::string_view text3) const;
  std::string GetPrivateShortVideoUrl(QQ robot, QQ friendQQ, std::string_view text1,
                                      std::string_view text2, std::string_view text3) const;
  std::vector<RawRecord> GetForwardedChatContent(QQ robot, std::string_view text) const;
  bool RecallGroupMessage(QQ robot, GroupNumber group, int64_t messageRandom,
                          int32_t messageReq) const;
  bool RecallPrivateMessage(QQ robot, QQ friendQQ, int64_t number1, int32_t number2,
                            int32_t number3) const;
  bool ChangeGroupMessageContent(int32_t number, std::string_view content) const;
  bool ChangePrivateMessageContent(int32_t number, std::string_view content) const;
  bool SetEssenceMessage(QQ robot, GroupNumber group, int32_t number1, int64_t number2) const;
  bool ShareMusic(QQ robot, int64_t target, std::string_view text1, std::string_view text2,
                  std::string_view text3, std::string_view text4, std::string_view text5,
                  int32_t number1 = 0, int32_t number2 = 0) const;
  bool SendTypingStatus(QQ robot, int64_t target, int32_t number = 0) const;

  // Groups, their members and their administration.

  // The QQs of the group's owner, first, and of its administrators, with CR LF between them.
  std::string GetAdminList(QQ robot, GroupNumber group) const;
  std::vector<GroupMemberEntry> GetGroupMemberList(QQ robot, GroupNumber group) const;
  std::vector<GroupListEntry> GetGroupList(QQ robot) const;
  GroupMemberSummaryRecord GetGroupMemberSummary(QQ robot, GroupNumber group) const;
  std::string GetGroupMemberInfo(QQ robot, GroupNumber group, QQ member, RawRecord& info) const;
  std::string GetGroupMemberOverview(QQ robot, GroupNumber group) const;
  bool QueryGroupInfo(QQ robot, GroupNumber group, RawRecord& info) const;
  std::string GetGroupNameCached(GroupNumber group) const;
  std::string GetGroupCard(QQ robot, GroupNumber group, QQ member) const;
  std::string SetGroupCard(QQ robot, GroupNumber group, QQ member, std::string_view card) const;
  bool SetMemberTitle(QQ robot, GroupNumber group, QQ member, std::string_view title) const;
  // Makes the member an administrator, or with `cancel` takes the role away.
  bool SetGroupAdmin(QQ robot, GroupNumber group, QQ member, bool cancel) const;
  bool RemoveGroupMember(QQ robot, GroupNumber group, QQ member,
                         bool refuseFurtherRequests = false) const;
  // 0 seconds lift a mute.
  bool MuteGroupMember(QQ robot, GroupNumber group, QQ member, int32_t seconds) const;
  bool MuteAll(QQ robot, GroupNumber group, bool on) const;
  int64_t IsMuted(QQ robot, GroupNumber group) const;
  // `eventType` is kJoinRequest or kRobotInvited. A rejected requester is shown the reason.
  void HandleGroupVerification(QQ robot, GroupNumber group, QQ requester, int64_t eventSeq,
                               GroupRequestAction action, FrameworkEventType eventType,
                               std::string_view reason = {}) const;
  bool InviteFriendToGroup(QQ robot, GroupNumber group, QQ friendQQ, int64_t number = 0) const;
  std::string RequestJoinGroup(QQ robot, GroupNumber group,
                               std::string_view verificationText = {}) const;
  bool QuitGroup(QQ robot, GroupNumber group) const;
  bool DisbandGroup(QQ robot, GroupNumber group) const;
  bool PokeGroupMember(QQ robot, GroupNumber group, QQ member) const;
  std::string GetGroupJoinVerifyType(QQ robot, GroupNumber group) const;

  // Group settings, permissions and notices.

  bool SetGroupPermNewGroupChat(QQ robot, GroupNumber group, bool on) const;
  bool SetGroupPermTempSession(QQ robot, GroupNumber group, bool on) const;
  bool SetGroupPermUploadFile(QQ robot, GroupNumber group, bool on) const;
  bool SetGroupPermUploadAlbum(QQ robot, GroupNumber group, bool on) const;
  bool SetGroupPermInviteFriends(QQ robot, GroupNumber group, bool on) const;
  bool SetGroupPermAnonymousChat(QQ robot, GroupNumber group, bool on) const;
  bool SetGroupPermHonest(QQ robot, GroupNumber group, bool on) const;
  bool SetGroupPermNewMemberHistory(QQ robot, GroupNumber group, bool on) const;
  bool SetGroupPermInviteMode(QQ robot, GroupNumber group, int32_t mode) const;
  bool SetGroupPermCardRule(QQ robot, GroupNumber group, std::string_view rule) const;
  bool SetGroupPermSpeakRate(QQ robot, GroupNumber group, int32_t rate) const;
  bool SetGroupPermSearchMode(QQ robot, GroupNumber group, int32_t mode = 1) const;
  bool SetGroupName(QQ robot, GroupNumber group, std::string_view name) const;
  bool SetGroupRemark(QQ robot, GroupNumber group, std::string_view remark) const;
  bool UploadGroupAvatar(QQ robot, GroupNumber group, std::string_view picture) const;
  std::string SendGroupNotice(QQ robot, GroupNumber group, std::string_view text1,
                              std::string_view text2, std::string_view picture = {},
                              std::string_view text3 = {}, bool flag1 = false, bool flag2 = false,
                              bool flag3 = false, bool flag4 = false, bool flag5 = false) const;
  std::string GetGroupJoinLink(QQ robot, GroupNumber group) const;
  bool SetGroupMessageReceive(QQ robot, GroupNumber group, int32_t mode) const;
  bool SetGroupMessageNotify(QQ robot, GroupNumber group, int64_t number, int32_t mode = 2) const;
  bool PinGroupChat(QQ robot, GroupNumber group, bool pinned = false) const;
  std::string GroupClockIn(QQ robot, GroupNumber group) const;
  bool GroupSignIn(QQ robot, GroupNumber group, std::string_view form = {}) const;

  // Group files.

  std::string UploadGroupFile(QQ robot, GroupNumber group, std::string_view text1,
                              std::string_view text2 = {}) const;
  std::string CreateGroupFolder(QQ robot, GroupNumber group, std::string_view folderName) const;
  std::string RenameGroupFolder(QQ robot, GroupNumber group, std::string_view text1,
                                std::string_view text2) const;
  std::string DeleteGroupFolder(QQ robot, GroupNumber group, std::string_view text) const;
  std::string DeleteGroupFile(QQ robot, GroupNumber group, std::string_view text1,
                              std::string_view text2 = {}) const;
  std::string SaveGroupFileToCloud(QQ robot, GroupNumber group, std::string_view text) const;
  std::string MoveGroupFile(QQ robot, GroupNumber group, std::string_view text1,
                            std::string_view text2 = {}, std::string_view text3 = {}) const;
  std::string GetGroupFileList(QQ robot, GroupNumber group, std::string_view text,
                               std::vector<RawRecord>& files) const;
  std::string GetGroupFileUrl(QQ robot, GroupNumber group, std::string_view text1,
                              std::string_view text2 = {}) const;
  bool ForwardGroupFileToGroup(QQ robot, GroupNumber source, GroupNumber target,
                               std::string_view text) const;
  bool ForwardGroupFileToFriend(QQ robot, GroupNumber group, QQ friendQQ, std::string_view text1,
                                std::string_view text2, int64_t number, int32_t* out1 = nullptr,
                                int64_t* out2 = nullptr, int32_t* out3 = nullptr) const;
  bool ForwardFriendFileToFriend(QQ robot, int64_t number1, int64_t number2, std::string_view text1,
                                 std::string_view text2, int64_t number3, int32_t* out1 = nullptr,
                                 int64_t* out2 = nullptr, int32_t* out3 = nullptr) const;

  // Friends, profiles and the robot's own account.

  // Fetched past the host's cache, so it costs a request.
  std::string ForceGetNickname(QQ robot, QQ qq) const;
  FriendInfoRecord QueryFriendInfo(QQ robot, QQ qq) const;
  // Gives one like. The answer holds "无权限" or "最多" when no more can be given.
  std::string SendProfileLike(QQ robot, QQ qq) const;
  void HandleFriendVerification(QQ robot, QQ requester, int64_t eventSeq,
                                FriendRequestAction action) const;
  std::string AddFriend(QQ robot, QQ qq, std::string_view verificationText = {},
                        std::string_view text = {}) const;
  std::string DeleteFriend(QQ robot, QQ friendQQ) const;
  std::string SetFriendBlocked(QQ robot, QQ friendQQ, bool blocked) const;
  std::string SetFriendSpecialCare(QQ robot, QQ friendQQ, bool specialCare) const;
  std::vector<FriendInfoRecord> GetFriendList(QQ robot) const;
  std::string GetFriendVerifyType(QQ robot, QQ qq) const;
  bool SetFriendVerifyMode(QQ robot, int32_t mode, std::string_view text = {}) const;
  std::string GetFriendOnlineStatus(QQ robot, QQ friendQQ) const;
  std::string GetNicknameCached(QQ qq) const;
  std::string GetSignature(QQ robot, QQ qq) const;
  bool SetNickname(QQ robot, std::string_view nickname) const;
  bool SetSignature(QQ robot, std::string_view signature, std::string_view text = {}) const;
  bool UpdateProfile(QQ robot, const ProfileChanges& changes) const;
  std::string UploadAvatar(QQ robot, std::string_view picture) const;
  std::string UploadPhotoWallPicture(QQ robot, std::string_view picture) const;
  std::string SendFreeGift(QQ robot, GroupNumber group, QQ member, int32_t gift) const;
  void CallFriend(QQ robot, QQ friendQQ) const;
  bool PokeFriend(QQ robot, QQ friendQQ) const;
  bool PinPrivateChat(QQ robot, QQ friendQQ, bool pinned) const;
  std::string SearchAccount(QQ robot, std::string_view text) const;
  bool SetOnlineStatus(QQ robot, int32_t number1, int32_t number2 = 0, int32_t number3 = 0) const;
  bool SetLocationSharing(QQ robot, int64_t target, double number1, double number2, bool on) const;
  bool ReportCurrentLocation(QQ robot, int64_t target, double number1, double number2) const;

  // Red packets, wallet and payments. Their texts may hold the payment password: log none.

  // `amount` is in 分. Without `check` the host is given a fresh record, which is then dropped.
  std::string SendGroupExclusiveRedPacket(QQ robot, int32_t count, int32_t amount,
                                          GroupNumber group, std::string_view recipients,
                                          std::string_view greeting, bool flag,
                                          std::string_view paymentPassword, int32_t number = 0,
                                          PaymentVerifyRecord* check = nullptr) const;
  std::string SendGroupPasswordRedPacket(QQ robot, int32_t number1, int32_t number2,
                                         GroupNumber group, std::string_view text1,
                                         std::string_view text2, int32_t number3 = 0,
                                         PaymentVerifyRecord* check = nullptr) const;
  std::string SendGroupLuckyRedPacket(QQ robot, int32_t number1, int32_t number2, GroupNumber group,
                                      std::string_view text1, int32_t number3,
                                      std::string_view text2, int32_t number4 = 0,
                                      PaymentVerifyRecord* check = nullptr) const;
  std::string SendGroupNormalRedPacket(QQ robot, int32_t number1, int32_t number2,
                                       GroupNumber group, std::string_view text1, int32_t number3,
                                       std::string_view text2, int32_t number4 = 0,
                                       PaymentVerifyRecord* check = nullptr) const;
  std::string SendGroupDrawingRedPacket(QQ robot, int32_t number1, int32_t number2,
                                        GroupNumber group, std::string_view text1,
                                        std::string_view text2, int32_t number3 = 0,
                                        PaymentVerifyRecord* check = nullptr) const;
  std::string SendGroupVoiceRedPacket(QQ robot, int32_t number1, int32_t number2, GroupNumber group,
                                      std::string_view text1, std::string_view text2,
                                      int32_t number3 = 0,
                                      PaymentVerifyRecord* check = nullptr) const;
  std::string SendGroupRelayRedPacket(QQ robot, int32_t number1, int32_t number2, GroupNumber group,
                                      std::string_view text1, std::string_view text2,
                                      int32_t number3 = 0,
                                      PaymentVerifyRecord* check = nullptr) const;
  std::string SendFriendPasswordRedPacket(QQ robot, int32_t number1, int32_t number2, QQ friendQQ,
                                          std::string_view text1, std::string_view text2,
                                          int32_t number3 = 0,
                                          PaymentVerifyRecord* check = nullptr) const;
  std::string SendFriendNormalRedPacket(QQ robot, int32_t number1, int32_t number2, QQ friendQQ,
                                        std::string_view text1, int32_t number3,
                                        std::string_view text2, int32_t number4 = 0,
                                        PaymentVerifyRecord* check = nullptr) const;
  std::string SendFriendDrawingRedPacket(QQ robot, int32_t number1, int32_t number2, QQ friendQQ,
                                         std::string_view text1, std::string_view text2,
                                         int32_t number3 = 0,
                                         PaymentVerifyRecord* check = nullptr) const;
  std::string SendFriendVoiceRedPacket(QQ robot, int32_t number1, int32_t number2, QQ friendQQ,
                                       std::string_view text1, std::string_view text2,
                                       int32_t number3 = 0,
                                       PaymentVerifyRecord* check = nullptr) const;
  std::string SendFriendRelayRedPacket(QQ robot, int32_t number1, int32_t number2, QQ friendQQ,
                                       std::string_view text1, std::string_view text2,
                                       int32_t number3 = 0,
                                       PaymentVerifyRecord* check = nullptr) const;
  std::vector<RawRecord> GetUnclaimedRedPackets(QQ robot, GroupNumber group) const;
  std::string ForwardRedPacket(QQ robot, std::string_view text, int64_t number1,
                               int32_t number2) const;
  std::string GetRedPacketClaimDetails(QQ robot, GroupNumber group, std::string_view text,
                                       int32_t number) const;
  std::string GetWalletInfo(QQ robot, RawRecord& info) const;
  std::string GetOrderDetails(QQ robot, std::string_view order, RawRecord& details) const;
  std::string SubmitPaymentCode(QQ robot, PaymentVerifyRecord& check, std::string_view text1,
                                std::string_view text2) const;
  std::string TransferMoney(QQ robot, int32_t number1, QQ target, std::string_view text1,
                            int32_t number2, std::string_view text2, int32_t number3 = 0,
                            PaymentVerifyRecord* check = nullptr) const;
  std::string WithdrawBalance(QQ robot, int32_t number1, std::string_view text,
                              int32_t number2) const;
  std::string GetPaymentLink(QQ robot, int32_t number, std::string_view text) const;
  std::string Pay(QQ robot, std::string_view text1, int32_t number, std::string_view text2,
                  PaymentVerifyRecord* check = nullptr) const;
  std::string ChangePaymentPassword(QQ robot, std::string_view text1, std::string_view text2) const;

  // The host itself, its accounts and their credentials, which are never to be logged or stored.

  std::string OutputLog(std::string_view line, int32_t textColour = 0x008000,
                        int32_t backgroundColour = 0xFFFFFF) const;
  // By the index in ApiPermissionList.
  bool HasApiPermission(int32_t index) const;
  // A JSON object whose "QQlist" has one member for each robot, named by its QQ.
  std::string GetFrameworkQQ() const;
  std::string GetFrameworkVersion() const;
  std::string GetPluginDataDir() const;
  void RestartFramework() const;
  void ReloadPlugin(std::string_view text = "empty") const;
  bool LogoutAccount(QQ qq) const;
  bool LoginAccount(QQ qq) const;
  bool LogoutPcClient(QQ robot) const;
  std::string GetSkey(QQ robot) const;
  std::string GetPskey(QQ robot, std::string_view text) const;
  std::string GetClientKey(QQ robot) const;
  std::string GetSessionKey(QQ robot) const;
  std::string GetBknGtk(QQ robot, std::string_view text = {}) const;
  std::string GetWalletCookie(QQ robot) const;
  std::string GetGroupWebCookie(QQ robot) const;
  std::string GetMobileMailCookie(QQ robot) const;
  bool WebLoginGetCookie(QQ robot, std::string_view text1, std::string_view text2,
                         std::string_view text3, std::string& cookie) const;
  bool SendRawPacket(QQ robot, int32_t number1, int32_t number2, std::string& packet) const;
  int32_t RequestSsoSeq(QQ robot) const;
  std::string SendMail(QQ robot, std::string_view text1, std::string_view text2,
                       std::string_view text3) const;

  // Voice files, converted by the tools in the host's folder. See VoiceConverter.

  std::string SilkToMp3(std::string_view voicePath) const;
  std::string AudioToSilk(std::string_view audioPath) const;
  std::string AudioToAmr(std::string_view audioPath) const;

 private:
  // The C++ type of an argument decides how the host receives it.
  template <ResultKind kKind = ResultKind::kNothing, typename... Arguments>
  HostResult Call(std::string_view api, const Arguments&... arguments) const {
    const std::array<HostArgument, sizeof...(Arguments)> list{arguments...};
    return link_.Call(api, list, kKind);
  }

  template <typename... Arguments>
  std::string CallForText(std::string_view api, const Arguments&... arguments) const {
    return Call<ResultKind::kText>(api, arguments...).text;
  }

  template <typename... Arguments>
  bool CallForBool(std::string_view api, const Arguments&... arguments) const {
    return Call<ResultKind::kBool>(api, arguments...).number != 0;
  }

  template <typename... Arguments>
  int32_t CallForInt32(std::string_view api, const Arguments&... arguments) const {
    return static_cast<int32_t>(Call<ResultKind::kInt32>(api, arguments...).number);
  }

  template <typename... Arguments>
  int64_t CallForInt64(std::string_view api, const Arguments&... arguments) const {
    return Call<ResultKind::kInt64>(api, arguments...).number;
  }

  HostLink& link_;
};

}  // namespace suiming
