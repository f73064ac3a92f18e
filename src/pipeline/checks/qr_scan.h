#pragma once

#include <string_view>

#include "chat/group.h"

namespace suiming {

// Downloads a picture of the group and has the decoding service look at it, on the calling thread.
// Any failure on the way counts as no code.
bool ShowsQrCode(const Group& group, std::string_view pictureCode);

}  // namespace suiming
