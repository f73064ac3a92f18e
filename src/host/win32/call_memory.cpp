#include "host/win32/call_memory.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace suiming {
namespace {

// A host that puts its own block in the place of ours may release ours or not, and does not say.
// Never releasing it would leak on every list call; always releasing it could hit memory that is
// somebody else's by now. So a lent block has a size that nobody else asks for and ends in the
// address of its lender, and is released only while it still shows both.
constexpr size_t kLoanPadding = 1013;

std::optional<size_t> BlockSize(const void* block) {
  if (!block || !HeapValidate(GetProcessHeap(), 0, block)) return std::nullopt;
  return HeapSize(GetProcessHeap(), 0, block);
}

void Release(const void* block) { HeapFree(GetProcessHeap(), 0, const_cast<void*>(block)); }

// Keeps one call from examining a block that another has been given but has not yet marked.
class HeapGuard {
 public:
  HeapGuard() { HeapLock(GetProcessHeap()); }
  HeapGuard(const HeapGuard&) = delete;
  HeapGuard& operator=(const HeapGuard&) = delete;
  ~HeapGuard() { HeapUnlock(GetProcessHeap()); }
};

}  // namespace

CallMemory::~CallMemory() {
  std::ranges::sort(adopted_);
  std::for_each(adopted_.begin(), std::unique(adopted_.begin(), adopted_.end()), Release);

  for (const Loan& loan : loans_) {
    const HeapGuard guard;
    if (IsStillLent(loan)) Release(loan.block);
  }
}

void* CallMemory::Lend(std::string_view bytes) {
  Loan& loan = loans_.emplace_back(Loan{.size = bytes.size() + kLoanPadding});
  const HeapGuard guard;
  loan.block = static_cast<char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, loan.size));
  if (!loan.block) throw std::bad_alloc();
  std::ranges::copy(bytes, loan.block);
  const auto mark = reinterpret_cast<uintptr_t>(this);
  std::memcpy(loan.block + loan.size - sizeof mark, &mark, sizeof mark);
  return loan.block;
}

std::optional<size_t> CallMemory::Adopt(const void* block) {
  const auto size = BlockSize(block);
  if (size) {
    adopted_.push_back(block);
    std::erase_if(loans_, [block](const Loan& loan) { return loan.block == block; });
  }
  return size;
}

bool CallMemory::IsStillLent(const Loan& loan) const {
  const auto mark = reinterpret_cast<uintptr_t>(this);
  return BlockSize(loan.block) == loan.size &&
         std::memcmp(loan.block + loan.size - sizeof mark, &mark, sizeof mark) == 0;
}

}  // namespace suiming
