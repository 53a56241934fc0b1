/*
 * Thin wrappers over the C++ clock, the C local time and the Mersenne Twister.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <random>
#include <thread>

namespace zenthor::platform {

void SleepTenths(int tenths) {
  // The sign is dropped, so -3 and 3 both wait 300 ms.
  const int amount = tenths < 0 ? -tenths : tenths;
  std::this_thread::sleep_for(std::chrono::milliseconds(100L * amount));
}

CalendarDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int RandomBelow(int below) {
  if (below <= 1) return 0;
  std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  if (const char* fixed = std::getenv("ZENTHOR_RANDOM_SEED"); fixed != nullptr && *fixed != '\0') {
    seed = std::strtoull(fixed, nullptr, 10);
  }
  // Each call builds a new generator, so with ZENTHOR_RANDOM_SEED set, every call with the same
  // below returns the same number.
  std::mt19937 generator(static_cast<std::mt19937::result_type>(seed));
  return std::uniform_int_distribution<int>(0, below - 1)(generator);
}

}  // namespace zenthor::platform
