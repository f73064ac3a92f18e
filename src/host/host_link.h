#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/records.h"

namespace suiming {

// Binary data, which the host takes as an address and a length, unlike a text.
struct HostBytes {
  std::string_view data;
};

// Binary data that the host reads and may replace.
struct HostBuffer {
  std::string* data;
};

// A pointer is a variable that the host may fill. Those to numbers and to a PaymentVerifyRecord may
// be null: the host then writes to a scratch slot.
using HostArgument =
    std::variant<int64_t, int32_t, bool, double, std::string_view, HostBytes, int64_t*, int32_t*,
                 std::string*, HostBuffer, GroupMemberSummaryRecord*, FriendInfoRecord*,
                 PaymentVerifyRecord*, RawRecord*, std::vector<GroupListEntry>*,
                 std::vector<GroupMemberEntry>*, std::vector<FriendInfoRecord>*,
                 std::vector<RawRecord>*>;
using HostArguments = std::span<const HostArgument>;

enum class ResultKind { kNothing, kBool, kInt32, kInt64, kText };

// Only the field of the kind asked for counts. Any number but 0 is true.
struct HostResult {
  int64_t number = 0;
  std::string text;
};

// The one way into the host. Any thread may use it at any time.
class HostLink {
 public:
  virtual ~HostLink() = default;

  // Keeps the key and the description, a JSON object of API names and addresses. After an invalid
  // description no API has an address; an empty one leaves the addresses as they were. Returns
  // whether it parsed.
  virtual bool LoadApiDescription(std::string_view pluginKey, std::string_view description) = 0;

  // Calls the API with the plugin key and the arguments. One without an address gives the empty
  // result and leaves the variables as they are.
  virtual HostResult Call(std::string_view api, HostArguments arguments, ResultKind kind) = 0;
};

}  // namespace suiming
