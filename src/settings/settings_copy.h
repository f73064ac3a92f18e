#pragma once

#include "settings/settings.h"

namespace suiming {

enum class CopyResult {
  kCopied,
  kNotRead,   // The source has no settings at all, or one of its files cannot be read.
  kNotSaved,  // The target's FailedPath tells which file.
};

// Copies what the robot's group `source` has set into the target's group. It merges by key: what
// the source lacks stays. Replies, super administrators, lists of members and records never go.
CopyResult CopyGroupSettings(GroupNumber source, Settings& target);

}  // namespace suiming
