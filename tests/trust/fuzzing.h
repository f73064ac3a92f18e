#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>

// What the fuzzers share. scripts/fuzz tells how to run them for longer and how to repeat a
// finding.
namespace suiming::trust {

// Random choices and damage to texts, the same on every run with the same seed.
class Mutator {
 public:
  using Words = std::span<const std::string_view>;

  explicit Mutator(uint64_t seed) : random_(seed) {}

  size_t Below(size_t bound) { return random_() % bound; }
  bool OneIn(size_t count) { return Below(count) == 0; }
  const auto& Pick(const auto& items) { return items[Below(std::size(items))]; }

  // A few cuts, repeats, random bytes and insertions: of `words`, and of what trips any parser.
  // Nothing before `from` changes.
  std::string Mutate(std::string_view text, Words words, size_t from = 0);

 private:
  std::mt19937_64 random_;
};

inline constexpr int kInputsPerSeed = 50;

// Calls `play`, which tries kInputsPerSeed inputs, with one seed after another from
// SUIMING_FUZZ_SEED on, until SUIMING_FUZZ_INPUTS (or else `usualInputs`) are done or one fails.
// A failure, a crash and a hang all name their seed.
void Fuzz(uint64_t usualInputs, const std::function<void(Mutator&)>& play);

}  // namespace suiming::trust
