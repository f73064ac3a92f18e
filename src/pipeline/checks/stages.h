#pragma once

#include "pipeline/checks/inspection.h"

// The stages of CheckViolations. Each does nothing until the group has set it up.
namespace suiming {

// A forbidden word in the sender's card, which may be rewritten as well.
Verdict CheckCard(const Inspection& inspection);

// Recalls the kinds of content that the group forbids. A message that is no text, such as a file
// or a red packet, is spared the later stages even when it is allowed.
Verdict CheckSpecialContent(const Inspection& inspection);

// More characters, line breaks or pictures than the limit.
Verdict CheckCharacters(const Inspection& inspection);
Verdict CheckLines(const Inspection& inspection);
Verdict CheckPictures(const Inspection& inspection);

// As many equal messages in a row, or as many messages within a time window, as the limit. A
// violation is not counted, so each further message is the same violation again.
Verdict CheckRepeat(const Inspection& inspection);
Verdict CheckFlood(const Inspection& inspection);

// Posts a flash photo again as an ordinary picture.
Verdict RestoreFlashPhoto(const Inspection& inspection);

// The first rule with a word in the text acts. The malformed rules before it are deleted.
Verdict CheckKeywords(const Inspection& inspection);

}  // namespace suiming
