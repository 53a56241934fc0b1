// The clock: sleeping, the date, and random numbers seeded from it.
#pragma once

namespace zenthor::platform {

// A day of the calendar.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
};

// Today's date on the local clock.
CalendarDate Today();

// Sleeps for the given number of tenths of a second (its absolute value).
void SleepTenths(int tenths);

// A random number from 0 to below - 1 from a generator freshly seeded from the
// clock. When the environment variable ZENTHOR_RANDOM_SEED holds a number,
// that number is the seed instead, so that runs can be repeated exactly.
int RandomBelow(int below);

}  // namespace zenthor::platform
