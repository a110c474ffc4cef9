// The party booking board: a search (0x0804) is answered with the demo's three recruitments that
// pass its level, place and job (0x0805, one page, no further results); a search for further
// results gets an empty page.
#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kDemoBookingLevelAt = 2, kDemoBookingPlaceAt = 4, kDemoBookingJobAt = 6, kDemoBookingLastIndexAt = 8;
constexpr size_t kDemoBookingNameBytes = 24;
constexpr size_t kDemoBookingEntryBytes = 48;
constexpr size_t kDemoBookingHeaderBytes = 5;
constexpr int kDemoBookingLevelSpan = 15;
constexpr int16_t kDemoBookingNoJob = -1;
constexpr uint32_t kDemoBookingMinute = 60, kDemoBookingIndexBase = 100;

struct DemoRecruitment {
  uint32_t index;
  const char* leader;
  int16_t level;
  uint16_t place;  // region number less one, then the map's index
  std::array<int16_t, 6> jobs;
};

// In "Demo Land" (script region 2): its "Demo Field" and "Demo Cave"; and "Far Coast"'s "Harbour".
constexpr DemoRecruitment kDemoRecruitments[] = {
    {101, "Wanderer", 10, 0x0100, {1, 2, kDemoBookingNoJob, kDemoBookingNoJob, kDemoBookingNoJob, kDemoBookingNoJob}},
    {102, "Maren", 25, 0x0101, {5, 6, 7, kDemoBookingNoJob, kDemoBookingNoJob, kDemoBookingNoJob}},
    {103,
     "Old Tobin",
     40,
     0x0200,
     {11, kDemoBookingNoJob, kDemoBookingNoJob, kDemoBookingNoJob, kDemoBookingNoJob, kDemoBookingNoJob}},
};

bool DemoRecruitmentPasses(const DemoRecruitment& r, int16_t level, int16_t place, int16_t job) {
  if (level > 0 && (r.level < level || r.level > level + kDemoBookingLevelSpan)) return false;
  if (place > 0 && r.place != static_cast<uint16_t>(place)) return false;
  if (job <= 0) return true;
  for (int16_t wanted : r.jobs) {
    if (wanted == job) return true;
  }
  return false;
}

void HandleDemoBookingSearch(DemoWorld& world, Connection& client, const PacketView& packet) {
  const auto level = static_cast<int16_t>(packet.U16(kDemoBookingLevelAt));
  const auto place = static_cast<int16_t>(packet.U16(kDemoBookingPlaceAt));
  const auto job = static_cast<int16_t>(packet.U16(kDemoBookingJobAt));
  const uint32_t lastIndex = packet.U32(kDemoBookingLastIndexAt);
  Bytes entries;
  if (lastIndex == 0) {
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    for (const DemoRecruitment& r : kDemoRecruitments) {
      if (!DemoRecruitmentPasses(r, level, place, job)) continue;
      Put32(entries, r.index);
      PutText(entries, r.leader, kDemoBookingNameBytes);
      // Posted a few minutes apart.
      Put32(entries, now - kDemoBookingMinute * (r.index % kDemoBookingIndexBase));
      Put16(entries, static_cast<uint16_t>(r.level));
      Put16(entries, r.place);
      for (int16_t wanted : r.jobs) Put16(entries, static_cast<uint16_t>(wanted));
    }
  }
  world.LogLine("booking search level " + std::to_string(level) + " place " + std::to_string(place) + " job " +
                std::to_string(job) + ": " + std::to_string(entries.size() / kDemoBookingEntryBytes) + " found");
  Bytes p;
  Put16(p, kPacketPartyBookingList);
  Put16(p, static_cast<uint32_t>(kDemoBookingHeaderBytes + entries.size()));
  Put8(p, 0);  // no further results
  p.insert(p.end(), entries.begin(), entries.end());
  client.Send(p);
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketPartyBookingSearch, HandleDemoBookingSearch);

}  // namespace demoserver
