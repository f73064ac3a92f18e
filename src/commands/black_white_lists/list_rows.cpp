#include "commands/black_white_lists/list_rows.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace suiming::lists {
namespace {

std::vector<std::string_view> FindQQNumbers(std::string_view text) {
  std::vector<std::string_view> numbers;
  for (std::string_view qq = FindQQNumber(text); !qq.empty(); qq = FindQQNumber(text)) {
    numbers.push_back(qq);
    text.remove_prefix(qq.data() + qq.size() - text.data());
  }
  return numbers;
}

// The stored one, or else the kind of line break that the message has, if any; nothing when the
// stored one cannot be read.
std::optional<std::string> BatchSeparator(const Attempt& attempt, const Setting& stored) {
  std::optional<std::string> separator = attempt.settings.TryGet(stored);
  if (!separator || !separator->empty()) return separator;
  for (const std::string_view lineBreak : {"\r\n", "\n", "\r"}) {
    if (Contains(attempt.message, lineBreak)) return std::string(lineBreak);
  }
  return std::string();
}

// The one text that, between each two numbers, would make a batch of the message: the trigger, then
// the numbers with it between each two. Nothing when there is none, or it is no separator that
// could be settled. It is placed by the lengths of the trigger and the first number, not where the
// first match ends in the message, as a trigger that ends in digits runs into that match.
std::optional<std::string_view> TypedSeparator(const Attempt& attempt,
                                               const std::vector<std::string_view>& numbers) {
  size_t fixed = attempt.trigger.size();
  for (const std::string_view qq : numbers) fixed += qq.size();
  const size_t gaps = numbers.size() - 1;
  if (attempt.message.size() <= fixed || (attempt.message.size() - fixed) % gaps != 0) {
    return std::nullopt;
  }
  const std::string_view separator = attempt.message.substr(
      attempt.trigger.size() + numbers[0].size(), (attempt.message.size() - fixed) / gaps);
  // A stored one is a single line; otherwise it is one of the line breaks.
  const bool settles = FirstLine(separator) == separator || separator == "\r\n" ||
                       separator == "\n" || separator == "\r";
  if (!settles || attempt.message != Concat(attempt.trigger, Join(numbers, separator))) {
    return std::nullopt;
  }
  return separator;
}

// The trigger, then two or more numbers with one separator between each two.
CommandForm BatchForm(const Setting& storedSeparator) {
  return [storedSeparator](const Attempt& attempt) -> std::optional<Match> {
    const std::vector<std::string_view> numbers = FindQQNumbers(attempt.message);
    if (numbers.size() < 2) return std::nullopt;
    const std::optional<std::string_view> typed = TypedSeparator(attempt, numbers);
    if (!typed) return std::nullopt;
    const std::optional<std::string> separator = BatchSeparator(attempt, storedSeparator);
    // The stored one might be that text, or empty: the command tells that it failed.
    if (!separator) return Match{};
    // Only the typed one, which is never empty, makes the message the trigger and the batch.
    if (*separator != *typed) return std::nullopt;
    return Match{.argument = Join(numbers, *typed)};
  };
}

Outcome ListBatch(Call& call, const Colour& colour, const Reach& reach) {
  if (!call.settings.TryGet(colour.separator)) return call.ReadFailed();
  std::vector<QQ> batch;
  for (const std::string_view qq : FindQQNumbers(call.argument)) batch.push_back(ToInt64(qq));
  if (colour.punishes && std::ranges::any_of(batch, [&](QQ qq) { return call.IsProtected(qq); })) {
    return call.TargetProtected();
  }
  const bool saved = call.settings.EditList(colour.*reach.list, [&](QQListFile& list) {
    for (const QQ qq : batch) list.Add(qq);
  });
  if (!saved && !call.settings.TryReadList(colour.*reach.list)) return call.ReadFailed();
  if (!saved) return call.SaveFailed();
  return call.Reply(
      {{"[结果]", ""}, {Concat("[", colour.name, "名单列表]"), FromMember(call.argument)}});
}

// Unlike other replies about a target, these put no blank after its mention.
Outcome ReplyWithResult(const Call& call, std::string_view result) {
  return call.Reply({{"[被操作QQ]", call.target},
                     {"[被操作昵称]", call.group.NicknameOf(call.target)},
                     {"[结果]", result},
                     {"[at被操作QQ]", Mention(call.target)}});
}

// In place of an answer that a list, or the owners, which cannot be read would have given.
Outcome ReplyReadFailed(const Call& call) {
  LogFailedRead(call.group);
  return ReplyWithResult(call, kReadFailedResult);
}

Outcome EditTarget(Call& call, const ListFile& file, bool (QQListFile::*edit)(QQ),
                   std::string_view whyUnchanged) {
  bool changed = false;
  const bool saved =
      call.settings.EditList(file, [&](QQListFile& list) { changed = (list.*edit)(call.target); });
  if (!saved && !call.settings.TryReadList(file)) return ReplyReadFailed(call);
  if (!saved) return call.SaveFailed();
  return ReplyWithResult(call, changed ? "成功" : Concat("失败 原因：", whyUnchanged));
}

Outcome ListTarget(Call& call, const Colour& colour, const Reach& reach) {
  if (colour.punishes) {
    if (call.IsProtected(call.target)) {
      if (call.OwnersUnknown()) return ReplyReadFailed(call);
      return ReplyWithResult(call, "失败 原因：你无权操作对方QQ");
    }
    // The reply speaks of the list alone: the target may never have been in the group.
    std::ignore = call.group.Kick(call.target);
  }
  return EditTarget(call, colour.*reach.list, &QQListFile::Add,
                    Concat("对方已经存在于", reach.prefix, colour.name, "名单请勿重复添加"));
}

Outcome UnlistTarget(Call& call, const Colour& colour, const Reach& reach) {
  return EditTarget(call, colour.*reach.list, &QQListFile::Remove,
                    Concat("未在", colour.name, "名单找到该QQ"));
}

// Nothing when the member is on no list that could be read, and one could not be.
std::optional<std::string> WhereListed(Settings& settings, const Colour& colour, QQ qq) {
  const std::optional<QQListFile> group = settings.TryReadList(colour.groupList);
  if (group && group->Contains(qq)) return Concat("在本群", colour.name, "名单找到QQ：");
  const std::optional<QQListFile> global = settings.TryReadList(colour.globalList);
  if (global && global->Contains(qq)) return Concat("在全局", colour.name, "名单找到QQ：");
  if (!group || !global) return std::nullopt;
  return Concat("未在", colour.name, "名单中找到QQ：");
}

Command EditRow(std::string_view verb, const Colour& colour, const Reach& reach,
                Outcome (*edit)(Call&, const Colour&, const Reach&)) {
  const std::string name = Concat(reach.prefix, verb, colour.name);
  return {.key = name + "+对方QQ/at对方",
          .form = TargetForm,
          .level = reach.level,
          .reply = Concat("[at发言人] ", name, "[被操作QQ]([被操作昵称])[结果]"),
          .act = [=](Call& call) { return edit(call, colour, reach); }};
}

}  // namespace

Command AddBatch(const Colour& colour, const Reach& reach) {
  const std::string name = Concat(reach.prefix, "批量加", colour.name);
  return {.key = name + "+QQ+分隔符+QQ+分隔符+QQ.....",
          .form = BatchForm(colour.separator),
          .level = reach.level,
          .reply = Concat("[at发言人] ", name, "[", colour.name, "名单列表]成功"),
          .act = [=](Call& call) { return ListBatch(call, colour, reach); }};
}

Command AddOne(const Colour& colour, const Reach& reach) {
  return EditRow("加", colour, reach, ListTarget);
}

Command RemoveOne(const Colour& colour, const Reach& reach) {
  return EditRow("删", colour, reach, UnlistTarget);
}

Command LookUp(const Colour& colour) {
  return {.key = Concat("查", colour.name, "+对方QQ/at对方"),
          .form = TargetForm,
          .reply = "[at发言人] [结果][被操作QQ]([被操作昵称])",
          .act = [colour](Call& call) {
            const std::optional<std::string> found =
                WhereListed(call.settings, colour, call.target);
            return found ? ReplyWithResult(call, *found) : ReplyReadFailed(call);
          }};
}

}  // namespace suiming::lists
