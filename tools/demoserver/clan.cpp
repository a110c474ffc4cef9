// The demo's clan: "Sunlit Order" of clan 1, led by Guide Maren, holding the demo map, with two
// allied clans and one hostile clan; three of its twelve members online.
#include "demoserver/clan.h"

#include <cstdint>
#include <string>

#include "network/packetids.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint32_t kDemoClanId = 1;
constexpr size_t kDemoClanNameBytes = 24, kDemoClanMapBytes = 16;
constexpr uint16_t kDemoClanOnline = 3, kDemoClanMembers = 12;
constexpr const char* kDemoClanAllies[] = {"Dawn Watch", "River Guild"};
constexpr const char* kDemoClanHostiles[] = {"Ash Hand"};

Bytes ClanInfo(const std::string& mapName) {
  Bytes p;
  Put16(p, kPacketClanInfo);
  Put16(p, 0);
  Put32(p, kDemoClanId);
  PutText(p, "Sunlit Order", kDemoClanNameBytes);
  PutText(p, "Guide Maren", kDemoClanNameBytes);
  PutText(p, mapName + ".gat", kDemoClanMapBytes);
  Put8(p, static_cast<uint8_t>(std::size(kDemoClanAllies)));
  Put8(p, static_cast<uint8_t>(std::size(kDemoClanHostiles)));
  for (const char* name : kDemoClanAllies) PutText(p, name, kDemoClanNameBytes);
  for (const char* name : kDemoClanHostiles) PutText(p, name, kDemoClanNameBytes);
  return SetLength(p);
}

Bytes ClanCounts() {
  Bytes p;
  Put16(p, kPacketClanCounts);
  Put16(p, kDemoClanOnline);
  Put16(p, kDemoClanMembers);
  return p;
}

}  // namespace

void SendClanInfo(Connection& client, const std::string& mapName) {
  client.Send(ClanInfo(mapName));
  client.Send(ClanCounts());
}

}  // namespace demoserver
