#include "windows/mapchat/bookingrequests.h"

#include <cstddef>

#include "core/lebytes.h"
#include "network/packetids.h"
#include "windows/character/dialogparts.h"

namespace bookingrequests {

namespace {

constexpr size_t kRegisterBytes = 18;
constexpr size_t kSearchBytes = 14;
constexpr size_t kDeleteBytes = 2;
constexpr size_t kUpdateJobsBytes = 14;
constexpr size_t kRegisterJobsAt = 6;
constexpr size_t kUpdateJobsAt = 2;

std::vector<uint8_t> BookingPacket(uint16_t id, size_t size) {
  std::vector<uint8_t> packet(size, 0);
  StoreLE16(packet.data(), id);
  return packet;
}

void StoreBookingJobs(std::vector<uint8_t>& packet, size_t at, const JobSlots& jobs) {
  for (size_t k = 0; k < jobs.size(); ++k) StoreLE16(packet.data() + at + 2 * k, static_cast<uint16_t>(jobs[k]));
}

}  // namespace

std::vector<uint8_t> RegisterPacket(int16_t level, uint16_t place, const JobSlots& jobs) {
  std::vector<uint8_t> packet = BookingPacket(kPacketPartyBookingRegister, kRegisterBytes);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(level));
  StoreLE16(packet.data() + 4, place);
  StoreBookingJobs(packet, kRegisterJobsAt, jobs);
  return packet;
}

std::vector<uint8_t> SearchPacket(int16_t level, int16_t place, int16_t job, uint32_t lastIndex) {
  std::vector<uint8_t> packet = BookingPacket(kPacketPartyBookingSearch, kSearchBytes);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(level));
  StoreLE16(packet.data() + 4, static_cast<uint16_t>(place));
  StoreLE16(packet.data() + 6, static_cast<uint16_t>(job));
  StoreLE32(packet.data() + 8, lastIndex);
  StoreLE16(packet.data() + 12, kSearchPageSize);
  return packet;
}

std::vector<uint8_t> DeletePacket() { return BookingPacket(kPacketPartyBookingDelete, kDeleteBytes); }

std::vector<uint8_t> UpdateJobsPacket(const std::map<int32_t, uint8_t>& bookedJobs) {
  JobSlots jobs;
  jobs.fill(-1);
  size_t slot = 0;
  for (const auto& [key, checked] : bookedJobs) {
    if (slot >= jobs.size()) break;
    jobs[slot++] = checked ? static_cast<int16_t>(key) : int16_t{-1};
  }
  std::vector<uint8_t> packet = BookingPacket(kPacketPartyBookingUpdateJobs, kUpdateJobsBytes);
  StoreBookingJobs(packet, kUpdateJobsAt, jobs);
  return packet;
}

void SendRegister(int16_t level, uint16_t place, const JobSlots& jobs) {
  dialogparts::SendPacket(RegisterPacket(level, place, jobs));
}

void SendSearch(int16_t level, int16_t place, int16_t job, uint32_t lastIndex) {
  dialogparts::SendPacket(SearchPacket(level, place, job, lastIndex));
}

void SendDelete() { dialogparts::SendPacket(DeletePacket()); }

void SendUpdateJobs(const std::map<int32_t, uint8_t>& bookedJobs) {
  dialogparts::SendPacket(UpdateJobsPacket(bookedJobs));
}

}  // namespace bookingrequests
