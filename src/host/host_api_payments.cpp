#include "host/host_api.h"

namespace suiming {
namespace {

constexpr int32_t kPaymentLinkDefault = 5000000;

}  // namespace

std::string HostApi::SendGroupExclusiveRedPacket(QQ robot, int32_t count, int32_t amount,
                                                 GroupNumber group, std::string_view recipients,
                                                 std::string_view greeting, bool flag,
                                                 std::string_view paymentPassword, int32_t number,
                                                 PaymentVerifyRecord* check) const {
  PaymentVerifyRecord fresh;
  return CallForText("群聊专属红包", robot, count, amount, group, recipients, greeting, flag,
                     paymentPassword, number, check ? check : &fresh);
}

std::string HostApi::SendGroupPasswordRedPacket(QQ robot, int32_t number1, int32_t number2,
                                                GroupNumber group, std::string_view text1,
                                                std::string_view text2, int32_t number3,
                                                PaymentVerifyRecord* check) const {
  return CallForText("群聊口令红包", robot, number1, number2, group, text1, text2, number3, check);
}

std::string HostApi::SendGroupLuckyRedPacket(QQ robot, int32_t number1, int32_t number2,
                                             GroupNumber group, std::string_view text1,
                                             int32_t number3, std::string_view text2,
                                             int32_t number4, PaymentVerifyRecord* check) const {
  return CallForText("群聊拼手气红包", robot, number1, number2, group, text1, number3, text2,
                     number4, check);
}

std::string HostApi::SendGroupNormalRedPacket(QQ robot, int32_t number1, int32_t number2,
                                              GroupNumber group, std::string_view text1,
                                              int32_t number3, std::string_view text2,
                                              int32_t number4, PaymentVerifyRecord* check) const {
  return CallForText("群聊普通红包", robot, number1, number2, group, text1, number3, text2, number4,
                     check);
}

std::string HostApi::SendGroupDrawingRedPacket(QQ robot, int32_t number1, int32_t number2,
                                               GroupNumber group, std::string_view text1,
                                               std::string_view text2, int32_t number3,
                                               PaymentVerifyRecord* check) const {
  return CallForText("群聊画图红包", robot, number1, number2, group, text1, text2, number3, check);
}

std::string HostApi::SendGroupVoiceRedPacket(QQ robot, int32_t number1, int32_t number2,
                                             GroupNumber group, std::string_view text1,
                                             std::string_view text2, int32_t number3,
                                             PaymentVerifyRecord* check) const {
  return CallForText("群聊语音红包", robot, number1, number2, group, text1, text2, number3, check);
}

std::string HostApi::SendGroupRelayRedPacket(QQ robot, int32_t number1, int32_t number2,
                                             GroupNumber group, std::string_view text1,
                                             std::string_view text2, int32_t number3,
                                             PaymentVerifyRecord* check) const {
  return CallForText("群聊接龙红包", robot, number1, number2, group, text1, text2, number3, check);
}

std::string HostApi::SendFriendPasswordRedPacket(QQ robot, int32_t number1, int32_t number2,
                                                 QQ friendQQ, std::string_view text1,
                                                 std::string_view text2, int32_t number3,
                                                 PaymentVerifyRecord* check) const {
  return CallForText("好友口令红包", robot, number1, number2, friendQQ, text1, text2, number3,
                     check);
}

std::string HostApi::SendFriendNormalRedPacket(QQ robot, int32_t number1, int32_t number2,
                                               QQ friendQQ, std::string_view text1, int32_t number3,
                                               std::string_view text2, int32_t number4,
                                               PaymentVerifyRecord* check) const {
  return CallForText("好友普通红包", robot, number1, number2, friendQQ, text1, number3, text2,
                     number4, check);
}

std::string HostApi::SendFriendDrawingRedPacket(QQ robot, int32_t number1, int32_t number2,
                                                QQ friendQQ, std::string_view text1,
                                                std::string_view text2, int32_t number3,
                                                PaymentVerifyRecord* check) const {
  return CallForText("好友画图红包", robot, number1, number2, friendQQ, text1, text2, number3,
                     check);
}

std::string HostApi::SendFriendVoiceRedPacket(QQ robot, int32_t number1, int32_t number2,
                                              QQ friendQQ, std::string_view text1,
                                              std::string_view text2, int32_t number3,
                                              PaymentVerifyRecord* check) const {
  return CallForText("好友语音红包", robot, number1, number2, friendQQ, text1, text2, number3,
                     check);
}

std::string HostApi::SendFriendRelayRedPacket(QQ robot, int32_t number1, int32_t number2,
                                              QQ friendQQ, std::string_view text1,
                                              std::string_view text2, int32_t number3,
                                              PaymentVerifyRecord* check) const {
  return CallForText("好友接龙红包", robot, number1, number2, friendQQ, text1, text2, number3,
                     check);
}

std::vector<RawRecord> HostApi::GetUnclaimedRedPackets(QQ robot, GroupNumber group) const {
  std::vector<RawRecord> packets;
  Call("取群未领红包", robot, group, &packets);
  return packets;
}

std::string HostApi::ForwardRedPacket(QQ robot, std::string_view text, int64_t number1,
                                      int32_t number2) const {
  return CallForText("红包转发", robot, text, number1, number2);
}

std::string HostApi::GetRedPacketClaimDetails(QQ robot, GroupNumber group, std::string_view text,
                                              int32_t number) const {
  return CallForText("获取红包领取详情", robot, group, text, number);
}

std::string HostApi::GetWalletInfo(QQ robot, RawRecord& info) const {
  return CallForText("取QQ钱包个人信息", robot, &info);
}

std::string HostApi::GetOrderDetails(QQ robot, std::string_view order, RawRecord& details) const {
  return CallForText("获取订单详情", robot, order, &details);
}

std::string HostApi::SubmitPaymentCode(QQ robot, PaymentVerifyRecord& check, std::string_view text1,
                                       std::string_view text2) const {
  return CallForText("提交支付验证码", robot, &check, text1, text2);
}

std::string HostApi::TransferMoney(QQ robot, int32_t number1, QQ target, std::string_view text1,
                                   int32_t number2, std::string_view text2, int32_t number3,
                                   PaymentVerifyRecord* check) const {
  return CallForText("转账", robot, number1, target, text1, number2, text2, number3, check);
}

std::string HostApi::WithdrawBalance(QQ robot, int32_t number1, std::string_view text,
                                     int32_t number2) const {
  return CallForText("余额提现", robot, number1, number2, text);
}

std::string HostApi::GetPaymentLink(QQ robot, int32_t number, std::string_view text) const {
  return CallForText("取收款链接", robot, number > 0 ? number : kPaymentLinkDefault, text);
}

std::string HostApi::Pay(QQ robot, std::string_view text1, int32_t number, std::string_view text2,
                         PaymentVerifyRecord* check) const {
  return CallForText("付款", robot, text1, number, text2, check);
}

std::string HostApi::ChangePaymentPassword(QQ robot, std::string_view text1,
                                           std::string_view text2) const {
  return CallForText("修改支付密码", robot, text1, text2);
}

}  // namespace suiming
