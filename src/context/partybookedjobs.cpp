#include "context/partybookedjobs.h"

void PartyBookedJobs::SetBookedJobs(std::span<const int16_t, SeekPartyEntry::kJobCount> jobs) {
  m_bookedJobs.clear();
  for (const int16_t key : jobs) {
    if (key < 0) break;
    m_bookedJobs[key] = 1;
  }
}

PartyBookedJobs& BookedJobs() {
  static PartyBookedJobs booked;
  return booked;
}
