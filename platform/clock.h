// The clock: sleeping, and random numbers seeded from it.
#pragma once

namespace zenthor::platform {

// Sleeps for the given number of tenths of a second (its absolute value).
void SleepTenths(int tenths);

// A random number from 0 to below - 1 from a generator freshly seeded from the
// clock. When the environment variable ZENTHOR_RANDOM_SEED holds a number,
// that number is the seed instead, so that runs can be repeated exactly.
int RandomBelow(int below);

}  // namespace zenthor::platform
