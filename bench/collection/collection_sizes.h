// The size of the benchmark collection.
#pragma once

#include <cstddef>

namespace zenthor::bench {

inline constexpr int kBenchGames = 4000;
inline constexpr std::size_t kBenchBytes = std::size_t{12} << 20;  // about 12 MB

}  // namespace zenthor::bench
