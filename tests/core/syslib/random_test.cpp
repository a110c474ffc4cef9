// The process's random generator: the classic sequence, restarted by a seed.
#include "core/syslib/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(Rand());
  return numbers;
}

TEST(Random, SeedOneGivesTheClassicSequence) {
  SRand(1);
  EXPECT_EQ(Draw(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(Random, ASeedRepeatsItsSequenceAndStaysInRange) {
  SRand(123456789);
  const std::vector<int> first = Draw(1000);
  SRand(123456789);
  EXPECT_EQ(Draw(1000), first);
  for (int n : first) {
    EXPECT_GE(n, 0);
    EXPECT_LE(n, kRandMax);
  }
  SRand(123456790);
  EXPECT_NE(Draw(1000), first);
}

}  // namespace
