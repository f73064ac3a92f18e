/*
 * Damages texts at random and runs a fuzz body under one seed after another, so that a finding can
 * be repeated from its seed alone. Each seed gets a new Mutator, from which the body draws its
 * choices. The loop and the signal handler share the text that names the seed, and it is built
 * before the alarm is set anew, because the handler can only print what is ready. Handlers and
 * alarm belong to the whole process, so both are put back at the end.
 */
#include "trust/fuzzing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

#include "toolkit/text.h"

// A sanitizer that has found something then ends the process by a signal, and so names the seed.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
// NOLINTEND(bugprone-reserved-identifier)

namespace suiming::trust {
namespace {

// 東, 閉 and 誠 end in "|", "]" and "\".
constexpr auto kTroublesome = std::to_array<std::string_view>({"\r",
                                                               "\n",
                                                               "\r\n",
                                                               " ",
                                                               "\t",
                                                               "=",
                                                               "[",
                                                               "]",
                                                               "|",
                                                               ";",
                                                               "\"",
                                                               "\\",
                                                               "*",
                                                               "\x81",
                                                               "\xFF",
                                                               "東",
                                                               "閉",
                                                               "誠",
                                                               "０",
                                                               "0",
                                                               "1",
                                                               "-1",
                                                               "2147483647",
                                                               "-2147483648",
                                                               "4294967296",
                                                               "9223372036854775807",
                                                               "-9223372036854775808",
                                                               "99999999999999999999999"});

// Only an unset variable gives `otherwise`; an empty one still goes through ToInt64. A negative
// number would wrap to a huge one in the unsigned result.
uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value ? ToInt64(value) : otherwise;
}

// A signal handler can be handed nothing.
std::string seedNotice;

void NameSeedAndDie(int signal) {
  std::ignore = write(STDERR_FILENO, seedNotice.data(), seedNotice.size());
  // With this handler still in place the raise would only run it again. The default action ends
  // the process by the same signal.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

std::string Mutator::Mutate(std::string_view original, Words words, size_t from) {
  constexpr size_t kLongestRepeat = 20000;
  std::string text(original);
  for (size_t edits = 1 + Below(4); edits > 0; --edits) {
    // With `from` 3 and a text of 10 bytes this draws 3 to 10, the end included. The + 1 also
    // keeps the bound above zero when `from` is the size. No edit makes the text shorter than
    // `from`, so the subtraction holds for the next one.
    const size_t at = OneIn(4) ? text.size() : from + Below(text.size() - from + 1);
    const std::string piece = text.substr(at, 1 + Below(12));
    switch (Below(8)) {
      case 0: text.erase(at, OneIn(8) ? kNotFound : piece.size()); break;
      case 1: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
      case 2: text.replace(at, piece.size(), Pick(kTroublesome)); break;
      case 3: text.insert(at, Pick(kTroublesome)); break;
      case 4: {
        std::string repeats;
        // The repeats stop at the first whole piece that reaches the size: 12 bytes and a size of
        // 39 give 48. An empty piece, drawn at the end of the text, would never get there.
        const size_t size = Below(OneIn(20) ? kLongestRepeat : 40);
        while (!piece.empty() && repeats.size() < size) repeats += piece;
        text.insert(at, repeats);
        break;
      }
      default: text.insert(at, Pick(words));
    }
  }
  return text;
}

void Fuzz(uint64_t usualInputs, const std::function<void(Mutator&)>& play) {
  constexpr unsigned kSecondsUntilHung = 120;
  const uint64_t inputs = FromEnvironment("SUIMING_FUZZ_INPUTS", usualInputs);
  uint64_t seed = FromEnvironment("SUIMING_FUZZ_SEED", 1);
  for (const int signal : {SIGALRM, SIGABRT}) std::signal(signal, NameSeedAndDie);
  // Inputs are counted in whole seeds, so 120 of them run three seeds.
  for (uint64_t done = 0; done < inputs && !testing::Test::HasFailure(); done += kInputsPerSeed) {
    seedNotice = Concat("SUIMING_FUZZ_SEED=", seed, "\n");
    SCOPED_TRACE(seedNotice);
    alarm(kSecondsUntilHung);
    Mutator mutator(seed++);
    EXPECT_NO_THROW(play(mutator));
  }
  // An alarm left pending would end a later test in the same process.
  alarm(0);
  for (const int signal : {SIGALRM, SIGABRT}) std::signal(signal, SIG_DFL);
}

}  // namespace suiming::trust
