#pragma once
// The player's own recruitment as the booking windows keep it across maps: the job keys the server
// took, in ascending order, each with its checked flag (the job update window clears and sets
// them), and the level of the last registration attempt.
#include <cstdint>
#include <map>
#include <span>

#include "data/seekpartyinfo.h"

struct PartyBookedJobs {
  std::map<int32_t, uint8_t> m_bookedJobs;
  int32_t m_bookedLevel = 0;

  // Empties the set, then takes the slots' keys in order, checked, up to the first negative key.
  void SetBookedJobs(std::span<const int16_t, SeekPartyEntry::kJobCount> jobs);
  void Reset() { *this = PartyBookedJobs(); }
};

// The process's one, which outlives the game mode of each map.
PartyBookedJobs& BookedJobs();
