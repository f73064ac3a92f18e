#pragma once

#include <cstdint>
#include <stop_token>

#include "chat/command.h"

// Taking back the latest messages of the log. That takes long, so a command only queues a job and
// passes the message on; the job's thread does the work and sends the command's reply.
namespace suiming {

namespace admin {

Command RecallMemberCommand();
Command RecallGroupCommand();

}  // namespace admin

// Does nothing for an index that names no waiting job. Asked to stop, it ends at its next pause
// and sends no reply.
void RunRecallJob(const Context& context, int32_t index, const std::stop_token& stop);

}  // namespace suiming
