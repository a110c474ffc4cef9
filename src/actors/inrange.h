#pragma once
// The job, state and marker tables of the actors list runs of numbers.
#include <cstdint>

// Whether v lies in [lo, hi], both ends included.
constexpr bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
