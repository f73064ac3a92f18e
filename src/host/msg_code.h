#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace suiming {

// Writes the bracketed codes that the host turns into mentions, pictures and the like. A text goes
// into a code as it is, "," and "]" included: the host knows no way to escape them.
struct MsgCode {
  static std::string BuildAtCode(int64_t qq, bool trailingBlank = false);
  static std::string BuildAtAllCode();

  static std::string BuildPictureFileCode(std::string_view path);
  static std::string BuildFlashPictureFileCode(std::string_view path);
  static std::string BuildAudioFileCode(std::string_view path);
  static std::string BuildPictureShowCode(std::string_view hash,
                                          std::optional<int32_t> showType = std::nullopt,
                                          int32_t wide = 0, int32_t high = 0, bool cartoon = false);
  static std::string BuildShortVideoCode(std::string_view linkParam, std::string_view hash1,
                                         std::string_view hash2, int32_t wide, int32_t high,
                                         int32_t time);

  static std::string BuildFaceCode(int32_t id, std::string_view name);
  static std::string BuildBqFaceCode(int32_t id);
  static std::string BuildSmallFaceCode(int32_t id, std::string_view name);
  static std::string BuildBigFaceCode(int32_t id, std::string_view name, std::string_view hash,
                                      std::string_view flag);
  // A point outside 1 to 6 shows 6.
  static std::string BuildDiceCode(int32_t point);
  // A choice outside 1 to 3 shows 1.
  static std::string BuildRockPaperScissorsCode(int32_t choice);

  static std::string BuildShakeCode(int32_t id, int32_t type, std::string_view name);
  static std::string BuildLimitedShowCode(int32_t id, int32_t type, std::string_view name,
                                          int64_t object);
  static std::string BuildFlashWordCode(std::string_view desc, std::string_view resid,
                                        std::string_view prompt);
  static std::string BuildHonestCode(int64_t toUin, std::string_view toNick, std::string_view desc,
                                     std::string_view time, std::string_view random,
                                     int32_t bgType);
  static std::string BuildGraffitiCode(int32_t modelId, std::string_view hash,
                                       std::string_view url);
  static std::string BuildStickerCode(std::string_view x, std::string_view y,
                                      std::string_view width, std::string_view height,
                                      std::string_view rotate, int32_t sendTime, int32_t req,
                                      int64_t random);
  static std::string BuildShareCode(bool toFriend, int64_t id);

  // Quotes a message. The reply codes that `content` holds itself are first removed from it.
  static std::string BuildReplyCode(std::string& content, int64_t sender, int32_t sendTime,
                                    int32_t req, int64_t random);

  // For a code that is complete already.
  static std::string PassThroughCode(std::string_view code = {}) { return std::string(code); }
};

}  // namespace suiming
