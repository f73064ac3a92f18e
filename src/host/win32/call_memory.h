#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace suiming {

// The blocks of the process heap that change hands in one host call. All are released with this
// object, each once; an address that is not a block of that heap is left alone.
class CallMemory {
 public:
  CallMemory() = default;
  CallMemory(const CallMemory&) = delete;
  CallMemory& operator=(const CallMemory&) = delete;
  ~CallMemory();

  // A block that holds the bytes and a zero after them. The host may fill it, resize it, release it
  // or drop it for one of its own.
  void* Lend(std::string_view bytes);

  // Takes over a block that was found in a variable after the call, lent or not. Returns its size,
  // unless it is not the process heap's.
  std::optional<size_t> Adopt(const void* block);

 private:
  struct Loan {
    char* block;
    size_t size;
  };

  bool IsStillLent(const Loan& loan) const;

  std::vector<Loan> loans_;
  std::vector<const void*> adopted_;
};

}  // namespace suiming
