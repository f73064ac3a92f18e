#include "bench/measurements.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <stdexcept>
#include <vector>

#include "bench/installation.h"
#include "bench/references.h"
#include "support/win32/loopback_listener.h"

namespace suiming::bench {
namespace {

using stand_in::kGroup;
using stand_in::kOtherGroup;
using stand_in::kRobot;
using namespace std::chrono_literals;

constexpr int kTurns = 101;
constexpr int kTurnsPerSlowTurn = 10;  // The per-value reference takes too long for every turn.

class Stopwatch {
 public:
  template <typename Work>
  void Time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    laps_.emplace_back(std::chrono::steady_clock::now() - start);
  }

  double MedianMilliseconds() {
    std::ranges::sort(laps_);
    return laps_[laps_.size() / 2].count();
  }

 private:
  std::vector<std::chrono::duration<double, std::milli>> laps_;
};

void RequireSilence(stand_in::Host& host) {
  const std::vector<std::string> acts = host.Actions().Take();
  if (!acts.empty()) throw std::runtime_error("the message was not ordinary: " + acts.front());
}

Times TimeInTurns(Installation& installation, const GroupShape& shape) {
  FileSystem files;
  Store floorFiles(files, installation.CopyData("floor"));
  Store perValueFiles(files, installation.CopyData("per-value"));
  Floor floor(floorFiles, Settings(floorFiles, kRobot, kGroup));
  PerValue perValue(perValueFiles, Settings(perValueFiles, kRobot, kGroup));

  const std::string text(kOrdinaryText);
  const int64_t countBefore = installation.StoredMessageCount(kGroup);
  Stopwatch messages, floors, perValues;
  for (int turn = 0; turn < kTurns; ++turn) {
    if (turn % kTurnsPerSlowTurn == 0) perValues.Time([&] { perValue.Run(); });
    floors.Time([&] { floor.Run(); });
    messages.Time([&] { installation.Host().Say(kGroup, Speaker(turn % shape.speakers), text); });
  }
  RequireSilence(installation.Host());
  if (installation.StoredMessageCount(kGroup) != countBefore + kTurns) {
    throw std::runtime_error("not every message was counted");
  }
  return {messages.MedianMilliseconds(), floors.MedianMilliseconds(),
          perValues.MedianMilliseconds()};
}

// Counted from the address space, because the system's own figure would include an emulator's.
double PrivateMebibytes() {
  size_t bytes = 0;
  MEMORY_BASIC_INFORMATION region;
  for (uintptr_t at = 0; VirtualQuery(reinterpret_cast<void*>(at), &region, sizeof region) != 0;
       at += region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
  }
  return bytes / kMebibyte;
}

double HeapBytesInUse() {
  std::array<HANDLE, 16> heaps{};
  const size_t count = GetProcessHeaps(heaps.size(), heaps.data());
  double bytes = 0;
  for (size_t i = 0; i < count; ++i) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps.at(i), &entry);) {
      if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) bytes += entry.cbData;
    }
  }
  return bytes;
}

}  // namespace

Times TimeMessage(const GroupShape& shape) {
  Installation installation;
  installation.AddGroup(kGroup, shape);
  return TimeInTurns(installation, shape);
}

Times TimeMessageBesideHungDownload(const GroupShape& shape) {
  std::promise<std::unique_ptr<LoopbackSocket>> accepted;
  const LoopbackListener server(
      [&](auto connection) { accepted.set_value(std::move(connection)); });
  Installation installation("http://" + server.Authority());
  installation.AddGroup(kGroup, shape);
  installation.AddGroup(kOtherGroup, shape);

  const std::future<void> signIn = std::async(std::launch::async, [&] {
    installation.Host().Say(kOtherGroup, Speaker(0), std::string(kSignInText));
  });
  auto request = accepted.get_future();
  if (request.wait_for(1min) != std::future_status::ready) {
    throw std::runtime_error("no avatar was asked for");
  }
  // The download hangs until this connection is closed. Had it ended sooner, its reply would have
  // broken the silence.
  const std::unique_ptr<LoopbackSocket> connection = request.get();
  return TimeInTurns(installation, shape);
}

std::array<Memory, 2> MeasureMemory(const GroupShape& shape, int groups) {
  Installation installation;
  installation.AddGroup(kGroup, shape);

  std::array<Memory, 2> rounds;
  for (Memory& round : rounds) {
    for (int i = 1; i <= groups; ++i) installation.CopyGroup(kGroup, kGroup + i);
    for (int i = 1; i <= groups; ++i) {
      installation.Host().Say(kGroup + i, Speaker(i), std::string(kOrdinaryText));
      round.peak = std::max(round.peak, PrivateMebibytes());
    }
    RequireSilence(installation.Host());
    round.heapInUse = HeapBytesInUse();
  }
  return rounds;
}

}  // namespace suiming::bench
