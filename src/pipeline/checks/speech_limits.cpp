#include "pipeline/checks/penalty.h"
#include "pipeline/checks/stages.h"

namespace suiming {
namespace {

struct SpeechLimit {
  const violation::Check& check;
  std::string_view kind;
  std::string_view limitVariable;
};

Verdict Enforce(const Inspection& inspection, const SpeechLimit& speech, int64_t measure) {
  if (!inspection.settings.IsOn(speech.check.enabled)) return Verdict::kNothingFound;
  const int32_t limit = inspection.settings.GetInt32(speech.check.limit);
  if (measure <= limit) return Verdict::kNothingFound;
  return Punish(inspection,
                {.check = speech.check,
                 .kind = std::string(speech.kind),
                 .evidence = inspection.message.content,
                 .variables = SpeakerVariables(inspection, {speech.limitVariable, limit})});
}

}  // namespace

Verdict CheckCharacters(const Inspection& inspection) {
  // Groups have set their limits for this measure, in which a Latin letter counts one half.
  return Enforce(inspection, {violation::kTextCheck, "字数违规", "[字数]"},
                 ByteLength(inspection.scan.scanText) / 2);
}

Verdict CheckLines(const Inspection& inspection) {
  const std::string_view content = inspection.message.content;
  const std::string_view lineBreak = NewLineChar(/*lineFeed=*/!Contains(content, "\r"));
  return Enforce(inspection, {violation::kLineCheck, "行数违规", "[行数]"},
                 CountSubText(content, lineBreak, Case::kExact));
}

Verdict CheckPictures(const Inspection& inspection) {
  return Enforce(inspection, {violation::kPictureCheck, "图片数违规", "[张数]"},
                 std::ssize(inspection.scan.pictures));
}

}  // namespace suiming
