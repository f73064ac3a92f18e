#include "events/owner_command_parser.h"

#include <array>

#include "events/owner_channel.h"
#include "host/reply_content.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

using enum OwnerCommand::Kind;

struct CommandWord {
  std::string_view word;
  OwnerCommand::Kind kind;
};

constexpr std::string_view kAnswerWord = "回复";
constexpr std::string_view kApproveWord = "同意";
constexpr std::string_view kRejectWord = "拒绝";

// Both in the order in which they are looked for.
constexpr auto kWordsWithNumber = std::to_array<CommandWord>({{"退群", kQuitGroup},
                                                              {"加群", kJoinGroup},
                                                              {"加好友", kAddFriend},
                                                              {"删好友", kDeleteFriend}});
constexpr auto kWordsWithId = std::to_array<CommandWord>(
    {{kAnswerWord, kAnswer}, {kApproveWord, kApprove}, {kRejectWord, kReject}});

// The longest id such that the text begins with `label` and that id.
std::optional<int64_t> LeadingId(std::string_view text, std::string_view label) {
  for (int64_t id = owner_relay::kLastId; id > 0; --id) {
    if (text.starts_with(Concat(label, id))) return id;
  }
  return std::nullopt;
}

std::optional<OwnerCommand> TypedAnswer(std::string_view content) {
  const std::optional<int64_t> id = LeadingId(content, kAnswerWord);
  if (!id) return std::nullopt;
  return OwnerCommand{kAnswer, *id, std::string(content.substr(Concat(kAnswerWord, *id).size()))};
}

// Only the very start of a quoted notice is believed: the rest holds what a stranger wrote.
std::optional<OwnerCommand> QuotedAnswer(const Quotation& quotation) {
  const std::optional<int64_t> id = LeadingId(quotation.quoted, kMessageIdLabel);
  if (!id) return std::nullopt;
  return OwnerCommand{kAnswer, *id, quotation.comment};
}

std::optional<OwnerCommand> QuotedDecision(const Quotation& quotation) {
  const std::optional<int64_t> id = LeadingId(quotation.quoted, kRequestIdLabel);
  if (id && quotation.comment == kApproveWord) return OwnerCommand{.kind = kApprove, .number = *id};
  if (id && quotation.comment == kRejectWord) return OwnerCommand{.kind = kReject, .number = *id};
  return std::nullopt;
}

std::optional<OwnerCommand> WordWithNumber(std::string_view content) {
  for (const auto& [word, kind] : kWordsWithNumber) {
    if (!Contains(content, word)) continue;
    return OwnerCommand{.kind = kind, .number = ToInt64(ReplaceAll(content, word, ""))};
  }
  return std::nullopt;
}

std::optional<OwnerCommand> WordWithId(std::string_view content) {
  for (int64_t id = owner_relay::kLastId; id > 0; --id) {
    for (const auto& [word, kind] : kWordsWithId) {
      const std::string form = Concat(word, id);
      if (!Contains(content, form)) continue;
      return OwnerCommand{kind, id, kind == kAnswer ? ReplaceAll(content, form, "") : ""};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<OwnerCommand> ParseOwnerCommand(std::string_view content) {
  const Quotation quotation = SplitQuotation(content);
  if (auto command = TypedAnswer(content)) return command;
  if (auto command = QuotedAnswer(quotation)) return command;
  if (auto command = WordWithNumber(content)) return command;
  if (auto command = WordWithId(content)) return command;
  return QuotedDecision(quotation);
}

}  // namespace suiming
