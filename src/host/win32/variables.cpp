#include "host/win32/variables.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "host/win32/layouts.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

template <typename Plain>
std::string_view BytesOf(const Plain& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

const void* LendArray(CallMemory& memory, size_t count, std::string_view elements) {
  const layout::ArrayHead head{.dimensions = 1, .count = static_cast<int32_t>(count)};
  return memory.Lend(Concat(BytesOf(head), elements));
}

// Stops at the block's end where that is known.
std::string_view TakeBytes(CallMemory& memory, const void* block, size_t size) {
  if (!block) return {};
  return {static_cast<const char*>(block), std::min(size, memory.Adopt(block).value_or(size))};
}

// What lies beyond the block's end reads as zero.
template <typename Layout>
Layout TakeRecord(CallMemory& memory, const void* block) {
  Layout record{};
  std::ranges::copy(TakeBytes(memory, block, sizeof record), reinterpret_cast<char*>(&record));
  return record;
}

std::string TakeText(CallMemory& memory, const char* text) {
  memory.Adopt(text);
  return layout::TextOrEmpty(text);
}

void Discard(CallMemory& memory, std::initializer_list<const void*> blocks) {
  for (const void* block : blocks) memory.Adopt(block);
}

// The bytes of an array's elements.
std::string_view TakeArray(CallMemory& memory, const void* block, size_t elementSize) {
  if (!block) return {};
  const size_t blockSize = memory.Adopt(block).value_or(INT32_MAX);
  const auto* words = static_cast<const uint32_t*>(block);
  const size_t wordCount = blockSize / sizeof *words;
  if (wordCount == 0 || words[0] == 0 || words[0] >= wordCount) return {};

  const size_t dimensions = words[0];
  const size_t room = (blockSize - (1 + dimensions) * sizeof *words) / elementSize;
  uint64_t count = 1;
  for (size_t dimension = 1; dimension <= dimensions; ++dimension) {
    count = std::min<uint64_t>(count * std::max(static_cast<int32_t>(words[dimension]), 0), room);
  }
  return {reinterpret_cast<const char*>(words + 1 + dimensions),
          static_cast<size_t>(count) * elementSize};
}

// The texts of the record, in the order of PaymentVerifyRecord's.
const char*& PaymentText(layout::PaymentVerify& record, size_t index) {
  constexpr size_t kFirst = std::size(layout::PaymentVerify{}.firstTexts);
  return index < kFirst ? record.firstTexts[index] : record.lastTexts[index - kFirst];
}

}  // namespace

const void* LendEmptyArray(CallMemory& memory) { return LendArray(memory, 0, {}); }

std::vector<const void*> TakeElements(CallMemory& memory, const void* block) {
  const std::string_view bytes = TakeArray(memory, block, sizeof(void*));
  std::vector<const void*> elements(bytes.size() / sizeof(void*));
  std::ranges::copy(bytes, reinterpret_cast<char*>(elements.data()));
  std::erase(elements, nullptr);
  return elements;
}

const void* Lend(CallMemory& memory, const std::string& text) { return memory.Lend(text); }

void Take(CallMemory& memory, const void* block, std::string& text) {
  text = TakeText(memory, static_cast<const char*>(block));
}

const void* Lend(CallMemory& memory, HostBuffer buffer) {
  return LendArray(memory, buffer.data->size(), *buffer.data);
}

void Take(CallMemory& memory, const void* block, HostBuffer buffer) {
  const auto head = TakeRecord<layout::ArrayHead>(memory, block);
  const std::string_view bytes = TakeBytes(memory, block, sizeof head + std::max(head.count, 0));
  *buffer.data = bytes.substr(std::min(sizeof head, bytes.size()));
}

void Take(CallMemory& memory, const void* block, GroupListEntry& group) {
  const auto record = TakeRecord<layout::Group>(memory, block);
  Discard(memory, {record.text212});
  group = {.groupNumber = record.groupNumber,
           .groupName = TakeText(memory, record.groupName),
           .ownerQQ = record.ownerQQ,
           .memberCount = record.memberCount,
           .allMuted = record.allMuted != 0,
           .muteTime = record.muteTime};
}

void Take(CallMemory& memory, const void* block, GroupMemberEntry& member) {
  const auto record = TakeRecord<layout::Member>(memory, block);
  Discard(memory, {record.text16, record.text24, record.text28, record.text32});
  member = {.qq = ToInt64(TakeText(memory, record.qq)),
            .nickname = TakeText(memory, record.nickname),
            .card = TakeText(memory, record.card),
            .joinTime = record.joinTime,
            .lastMessageTime = record.lastMessageTime};
}

// The host expects the array inside to have one element to begin with.
const void* Lend(CallMemory& memory, const GroupMemberSummaryRecord& /*summary*/) {
  const layout::MemberSummary record{.numbers = LendArray(memory, 1, BytesOf(int64_t{0}))};
  return memory.Lend(BytesOf(record));
}

void Take(CallMemory& memory, const void* block, GroupMemberSummaryRecord& summary) {
  const auto record = TakeRecord<layout::MemberSummary>(memory, block);
  Discard(memory, {record.numbers});
  summary = {.memberCount = record.memberCount};
}

const void* Lend(CallMemory& memory, const FriendInfoRecord& /*info*/) {
  const void* detail = memory.Lend(std::string(layout::kFriendDetailSize, '\0'));
  const layout::FriendInfo record{.details = LendArray(memory, 1, BytesOf(detail))};
  return memory.Lend(BytesOf(record));
}

void Take(CallMemory& memory, const void* block, FriendInfoRecord& info) {
  const auto record = TakeRecord<layout::FriendInfo>(memory, block);
  Discard(memory, {record.text0, record.text12, record.text16, record.text20, record.text64});
  for (const void* detail : TakeElements(memory, record.details)) memory.Adopt(detail);
  info = {.signature = TakeText(memory, record.signature),
          .sex = record.sex,
          .level = record.level,
          .age = record.age,
          .country = TakeText(memory, record.country),
          .province = TakeText(memory, record.province),
          .city = TakeText(memory, record.city)};
}

const void* Lend(CallMemory& memory, const PaymentVerifyRecord& check) {
  layout::PaymentVerify record{.value = check.value};
  for (size_t index = 0; index < check.texts.size(); ++index) {
    if (check.texts[index].empty()) continue;
    PaymentText(record, index) = static_cast<const char*>(memory.Lend(check.texts[index]));
  }
  return memory.Lend(BytesOf(record));
}

void Take(CallMemory& memory, const void* block, PaymentVerifyRecord& check) {
  auto record = TakeRecord<layout::PaymentVerify>(memory, block);
  check.value = record.value;
  for (size_t index = 0; index < check.texts.size(); ++index) {
    check.texts[index] = TakeText(memory, PaymentText(record, index));
  }
}

const void* Lend(CallMemory& memory, const RawRecord& record) { return memory.Lend(record.bytes); }

// Nobody has sized the element of an array, so it is as long as its block.
void Take(CallMemory& memory, const void* block, RawRecord& record) {
  const size_t size = record.bytes.empty() ? memory.Adopt(block).value_or(0) : record.bytes.size();
  record.bytes = TakeBytes(memory, block, size);
}

}  // namespace suiming
