#pragma once
// The process's own random generator, in place of the C library's: every caller draws from this one
// sequence, so a test that seeds it sees every draw of the client. The sequence is the classic
// linear congruential one (multiplier 214013, increment 2531011) with 15-bit results, so a seed
// gives the numbers the client's data and servers were made with.
#include <cstdint>

inline constexpr int kRandMax = 0x7FFF;

// The next number, 0 to kRandMax.
int Rand();
// Restarts the sequence at a seed (the process starts as with seed 1).
void SRand(uint32_t seed);
