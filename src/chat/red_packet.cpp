#include "chat/red_packet.h"

#include "settings/owner_config_file.h"
#include "settings/payment_password.h"

namespace suiming {

void SendRedPacket(Group& group, QQ member, int32_t amount) {
  const std::string password =
      UnprotectPassword(group.settings.Get(owner_config::kPaymentPassword)).value_or("");
  group.host.SendGroupExclusiveRedPacket(group.robot, 1, amount, group.number,
                                         std::to_string(member), "恭喜发财", false, password);
}

}  // namespace suiming
