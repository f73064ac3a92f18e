#pragma once

#include <cstdint>
#include <stop_token>
#include <string_view>

#include "chat/group.h"
#include "events/newcomer_texts.h"

// A newcomer proves to be a person in time, or is kicked. The countdown lives in the robot's file
// of pending verifications, so removing a member's entry there is all that it takes to call it off.
namespace suiming {

// Records the member as pending, sends the challenge and starts the countdown on its own thread.
void Challenge(Group& group, QQ member, NewcomerTexts texts);

// Judges a message of a pending member, who is then greeted or reminded. True when it passed.
bool CheckVerificationAnswer(Group& group, QQ sender, std::string_view content,
                             std::string_view groupName);

// Runs the countdown of the job with that index in Jobs::pendingVerifications, if there is one.
void ExpireJoinVerification(const Context& context, int32_t index, const std::stop_token& stop);

}  // namespace suiming
