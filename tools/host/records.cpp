/*
 * Writes the host's binary records field by field at fixed byte offsets. Records for the callbacks
 * are vectors that hold borrowed text pointers, so those texts must live until the callback
 * returns. Entries, arrays and profile texts are instead separate process heap blocks that pass to
 * the plugin. The offsets leave four bytes for a pointer, so the layouts hold only in a 32-bit
 * build.
 */
#include "tools/host/records.h"

#include <windows.h>

#include <cstring>
#include <new>

namespace suiming::stand_in {
namespace {

constexpr int32_t kFriendMessage = 166;
constexpr int32_t kTemporaryMessage = 141;

// The width written is that of `Field`. Where the value's own type differs from the record's, the
// caller must name the type, as in `Put<int64_t>`, or too few or too many bytes are written.
template <typename Field>
void Put(void* record, size_t offset, Field value) {
  // Copying bytes allows offsets that do not suit the type's alignment, such as an int64_t at 44.
  std::memcpy(static_cast<std::byte*>(record) + offset, &value, sizeof(Field));
}

// The block starts zeroed, so a field that is never put reads as 0 or null. The process heap is
// shared by the modules of a process, which lets the plugin free what is allocated here.
void* Allocate(size_t size) {
  void* block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
  if (!block) throw std::bad_alloc();
  return block;
}

void* NewText(const std::string& text) {
  // The extra byte takes the terminator: "unread" needs 7.
  return std::memcpy(Allocate(text.size() + 1), text.c_str(), text.size() + 1);
}

// Texts that the plugin does not read are there all the same, for it to release.
void PutUnreadTexts(void* record, std::initializer_list<size_t> offsets) {
  for (const size_t offset : offsets) Put(record, offset, NewText("unread"));
}

}  // namespace

Record GroupMessageRecord(const GroupMessageFields& fields) {
  // The vector starts zeroed too, so gaps between the fields stay 0.
  Record record(120);
  Put(record.data(), 0, fields.senderQQ);
  Put(record.data(), 8, kRobot);
  Put(record.data(), 16, fields.messageReq);
  Put(record.data(), 24, fields.group);
  Put(record.data(), 32, fields.groupName);
  Put(record.data(), 36, fields.senderCard);
  Put(record.data(), 44, fields.messageRandom);
  Put(record.data(), 76, fields.content);
  return record;
}

Record PrivateMessageRecord(const PrivateMessageFields& fields) {
  Record record(128);
  Put(record.data(), 0, fields.senderQQ);
  Put(record.data(), 8, kRobot);
  Put(record.data(), 32, fields.sourceGroup);
  Put(record.data(), 68, fields.content);
  // The type is derived from the group, so the two fields cannot disagree.
  Put(record.data(), 76, fields.sourceGroup == 0 ? kFriendMessage : kTemporaryMessage);
  Put(record.data(), 104, fields.sourceName);
  return record;
}

Record EventRecord(const EventFields& fields) {
  Record record(68);
  Put(record.data(), 0, kRobot);
  Put(record.data(), 8, fields.group);
  Put(record.data(), 16, fields.operatorQQ);
  Put(record.data(), 24, fields.targetQQ);
  Put(record.data(), 32, fields.eventSeq);
  Put(record.data(), 44, fields.groupName);
  Put(record.data(), 48, fields.operatorNickname);
  Put(record.data(), 52, fields.targetNickname);
  Put(record.data(), 56, fields.content);
  Put(record.data(), 60, fields.type);
  return record;
}

void* NewGroupEntry(int64_t number, const Group& group) {
  const std::vector<int64_t> owners = group.Holders(Rank::kOwner);
  void* entry = Allocate(216);
  Put(entry, 8, number);
  Put<int64_t>(entry, 56, group.allMuted);
  Put<int64_t>(entry, 136, std::ssize(group.members));
  // A group without an owner reports 0.
  Put<int64_t>(entry, 168, owners.empty() ? 0 : owners.front());
  Put(entry, 208, NewText(group.name));
  PutUnreadTexts(entry, {212});
  return entry;
}

void* NewMemberEntry(int64_t qq, const Person& person, const Member& member) {
  void* entry = Allocate(68);
  // The number is a text here, whereas a group entry holds it as an integer.
  Put(entry, 0, NewText(std::to_string(qq)));
  Put(entry, 12, NewText(person.nickname));
  Put(entry, 20, NewText(member.card));
  PutUnreadTexts(entry, {16, 24, 28, 32});
  Put(entry, 52, member.joinTime);
  Put(entry, 60, member.lastMessageTime);
  return entry;
}

void* NewArrayBlock(const std::vector<void*>& elements) {
  // A header of two 4-byte numbers, then the pointers. Three elements make 8 + 4 * 3 = 20 bytes,
  // with pointers at 8, 12 and 16; an empty list is still a block, of 8 bytes and count 0.
  void* block = Allocate(8 + 4 * elements.size());
  Put<int32_t>(block, 0, 1);  // Dimensions.
  Put<int32_t>(block, 4, std::ssize(elements));
  for (size_t i = 0; i < elements.size(); ++i) Put(block, 8 + 4 * i, elements[i]);
  return block;
}

// Writes the count into a record that the caller supplies, and allocates nothing.
void FillMemberSummary(void* record, const Group& group) {
  Put<int32_t>(record, 4, std::ssize(group.members));
}

// Fills the caller's record, which must have at least 68 bytes, as the last pointer lies at 64.
// Each call allocates new texts.
void FillProfile(void* record, const Person& person) {
  PutUnreadTexts(record, {0, 12, 16, 20, 64});
  Put(record, 28, NewText(person.signature));
  Put(record, 32, person.sex);
  Put(record, 36, person.level);
  Put(record, 40, person.age);
  Put(record, 44, NewText(person.country));
  Put(record, 48, NewText(person.province));
  Put(record, 52, NewText(person.city));
}

}  // namespace suiming::stand_in
