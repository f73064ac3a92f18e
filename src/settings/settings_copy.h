#pragma once

#include "settings/settings.h"

namespace suiming {

enum class CopyResult {
  kCopied,
  kNothingFound,  // The source has no settings at all.
  kNotRead,       // A file of the source or of the target could not be read. Nothing was written.
  kNotSaved,      // The target's FailedPath tells which file.
};

// Copies what `source`, the same robot's view of another group, has set into the target's group.
// It merges by key: what the source lacks stays, and a single key that it holds goes even when
// empty. Replies, super administrators, lists of members and records never go. All is read first,
// on both sides, so that a file that cannot be read leaves the target as it was rather than half
// replaced.
CopyResult CopyGroupSettings(Settings& source, Settings& target);

}  // namespace suiming
