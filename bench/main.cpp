// Measures the DLL and prints each figure beside its target. Exits with 1 when one is missed.

#include <algorithm>
#include <cstdio>
#include <exception>

#include "bench/installation.h"
#include "bench/measurements.h"
#include "toolkit/charset.h"

namespace suiming::bench {
namespace {

constexpr GroupShape kSmall{.speakers = 20, .logBytes = 85 << 10, .days = 7, .rules = 5};
constexpr GroupShape kBusy{.speakers = 300, .logBytes = 900 << 10, .days = 90, .rules = 5};

// Small otherwise, so that no long log hides what the lists cost.
constexpr GroupShape kLongLists{
    .speakers = 20, .logBytes = 85 << 10, .days = 7, .rules = 1000, .blackListed = 10'000};

class Table {
 public:
  void AtMost(const char* what, double figure, double target) {
    Row(what, figure, "<=", target, figure <= target);
  }
  void AtLeast(const char* what, double figure, double target) {
    Row(what, figure, ">=", target, figure >= target);
  }
  void Under(const char* what, double figure, double target) {
    Row(what, figure, "<", target, figure < target);
  }

  bool AllMet() const { return allMet_; }

 private:
  void Row(const char* what, double figure, const char* relation, double target, bool met) {
    std::printf("  %-32s %7.2f  %2s %-3g %s\n", what, figure, relation, target,
                met ? "met" : "MISSED");
    std::fflush(stdout);
    allMet_ = allMet_ && met;
  }

  bool allMet_ = true;
};

void CompareWithFloor(Table& table, const char* title, const Times& times, double target) {
  std::printf("%s: message %.2f ms, floor %.2f ms, per-value %.0f ms\n", title, times.message,
              times.floor, times.perValue);
  table.AtMost("message / floor", times.message / times.floor, target);
}

void CompareWithBoth(Table& table, const char* title, const Times& times) {
  CompareWithFloor(table, title, times, 2);
  table.AtLeast("per-value / message", times.perValue / times.message, 15);
}

bool Run() {
  // First, while the process holds nothing that the other measurements leave behind.
  const auto [first, second] = MeasureMemory(kBusy, 200);
  Table table;
  std::puts("200 busy groups in turn");
  table.Under("private memory, MiB", std::max(first.peak, second.peak), 64);
  // The heap's free space wanders by some hundred KiB either way. What is in use is exact.
  table.Under("second round: more private, MiB", second.peak - first.peak, 1);
  table.AtMost("second round: more in use, bytes", second.heapInUse - first.heapInUse, 0);

  CompareWithBoth(table, "Small group", TimeMessage(kSmall));
  CompareWithBoth(table, "Busy group", TimeMessage(kBusy));
  CompareWithFloor(table, "Long lists", TimeMessage(kLongLists), 3);
  CompareWithFloor(table, "Beside a hung download", TimeMessageBesideHungDownload(kSmall), 2);

  std::puts("The stripped DLL");
  table.Under("size, MiB", FileSystem().Read(BuiltDll()).bytes.size() / kMebibyte, 5);
  return table.AllMet();
}

}  // namespace
}  // namespace suiming::bench

int main() {
  try {
    return suiming::bench::Run() ? 0 : 1;
  } catch (const std::exception& error) {
    std::puts(suiming::GbkToUtf8(error.what()).c_str());
    return 2;
  }
}
