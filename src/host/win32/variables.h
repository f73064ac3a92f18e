#pragma once

#include <string>
#include <vector>

#include "host/host_link.h"
#include "host/win32/call_memory.h"

// The host takes a variable as a slot that holds the address of a block. Lend makes the block for a
// value. Take reads the block that the slot holds after the call, and leaves it and all that hangs
// on it to `memory`.
namespace suiming {

const void* Lend(CallMemory& memory, const std::string& text);
const void* Lend(CallMemory& memory, HostBuffer buffer);
const void* Lend(CallMemory& memory, const GroupMemberSummaryRecord& summary);
const void* Lend(CallMemory& memory, const FriendInfoRecord& info);
const void* Lend(CallMemory& memory, const PaymentVerifyRecord& check);
const void* Lend(CallMemory& memory, const RawRecord& record);

void Take(CallMemory& memory, const void* block, std::string& text);
void Take(CallMemory& memory, const void* block, HostBuffer buffer);
void Take(CallMemory& memory, const void* block, GroupListEntry& group);
void Take(CallMemory& memory, const void* block, GroupMemberEntry& member);
void Take(CallMemory& memory, const void* block, GroupMemberSummaryRecord& summary);
void Take(CallMemory& memory, const void* block, FriendInfoRecord& info);
void Take(CallMemory& memory, const void* block, PaymentVerifyRecord& check);
void Take(CallMemory& memory, const void* block, RawRecord& record);

const void* LendEmptyArray(CallMemory& memory);

// The addresses in an array block, less the null ones.
std::vector<const void*> TakeElements(CallMemory& memory, const void* block);

template <typename Element>
const void* Lend(CallMemory& memory, const std::vector<Element>& /*list*/) {
  return LendEmptyArray(memory);
}

template <typename Element>
void Take(CallMemory& memory, const void* block, std::vector<Element>& list) {
  list.clear();
  for (const void* element : TakeElements(memory, block))
    Take(memory, element, list.emplace_back());
}

}  // namespace suiming
