#pragma once
// The party booking's requests, written field by field: register a recruitment (0x0802), search the
// board (0x0804), withdraw the own recruitment (0x0806) and update its wanted jobs (0x0808).
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "data/seekpartyinfo.h"

namespace bookingrequests {

using JobSlots = std::array<int16_t, SeekPartyEntry::kJobCount>;

// The search's number of results wanted.
inline constexpr uint16_t kSearchPageSize = 10;

// Level, place id and the checked keys in ascending order, -1 in the slots left.
std::vector<uint8_t> RegisterPacket(int16_t level, uint16_t place, const JobSlots& jobs);
// Level 0, place 0 and job -1 are any; last index 0 starts a new search.
std::vector<uint8_t> SearchPacket(int16_t level, int16_t place, int16_t job, uint32_t lastIndex);
std::vector<uint8_t> DeletePacket();
// One slot per booked job in set order: its key while checked, else -1; -1 beyond the set.
std::vector<uint8_t> UpdateJobsPacket(const std::map<int32_t, uint8_t>& bookedJobs);

// The same, sent on the connection.
void SendRegister(int16_t level, uint16_t place, const JobSlots& jobs);
void SendSearch(int16_t level, int16_t place, int16_t job, uint32_t lastIndex);
void SendDelete();
void SendUpdateJobs(const std::map<int32_t, uint8_t>& bookedJobs);

}  // namespace bookingrequests
