#include "windows/character/secondpwdrandom.h"

#include <utility>

void ShuffleKeypadDigits(std::span<uint8_t> entries, CSecondPwdRandom& random) {
  for (size_t k = 1; k < entries.size(); ++k) {
    const size_t j = random.Next() % static_cast<uint32_t>(k + 1);
    if (j != k) std::swap(entries[k], entries[j]);
  }
}
