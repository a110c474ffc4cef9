#pragma once
// The game mode's packet pass: the one table from map-server id to handler (filled by the handler
// families' REGISTER_PACKET_HANDLER lines in this folder), the drop of coded ids whose family has
// not landed, the ids that only empty the queues, and what the pass keeps between frames.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "network/packethandlers.h"

class CGameMode;

using GamePacketTable = PacketHandlerTable<CGameMode>;

// The ids the game mode dispatches; any other id empties the connection's queues.
inline constexpr uint16_t kFirstGamePacketId = 0x0073;
inline constexpr uint16_t kLastGamePacketId = 0x0B55;

// The most packets (or replay records) one pass dispatches. A flood (a server showing thousands of
// actors at once) is then read over several frames, in order, and every frame between still sends
// its keep-alive, draws and reads the window's messages (a close request among them); the rest
// stays queued for the next pass. A busy map's entry sends a few hundred packets, so a frame of a
// normal map never meets the bound.
inline constexpr int kMaxPacketsPerPass = 500;

// What the pass keeps across frames and game modes (one process).
struct GamePacketPassData {
  // The play-time notice's hour last shown; it outlives the game mode of one map.
  uint32_t lastNotifiedHour = 0;
  // A pass is running: a modal box inside it runs frames, whose passes dispatch nothing but keep
  // the connection and its keep-alive going.
  bool inPass = false;
  // The connection was lost in a frame inside the pass: the pass reports it.
  bool lostDuringPass = false;
  // The ids whose drop was noted once.
  std::bitset<kPacketIdEnd> notedDrops;
  void Reset() { *this = GamePacketPassData(); }
};
extern GamePacketPassData GamePacketPass;

enum class GamePacketResult : uint8_t {
  kHandled,         // the id's handler ran
  kDropped,         // a coded id whose family has not landed: noted and dropped
  kShort,           // below the handler's minimum: noted and dropped
  kLengthMismatch,  // a stored record whose length field disagrees: noted and dropped
  kQueuesReset,     // an id without code: the connection's queues were emptied
};

// One packet through the table and its checks.
GamePacketResult DispatchGamePacket(CGameMode& mode, const uint8_t* packet, size_t length,
                                    LengthField lengthField = LengthField::kTrustFraming);
// A record handed from outside the pass (a replay's restore): the same table and checks, with the
// length field of a variable packet held to the record's length.
GamePacketResult DispatchStoredPacket(CGameMode& mode, const uint8_t* packet, size_t length);

// The handler of a coded id whose family has not landed: one note per id.
void DropPacket(CGameMode& mode, const PacketView& packet);

// The start-up check of the game table: the table's own faults, then a registered id without a
// row in the coded list and a coded id outside the packet list. Empty when sound.
std::vector<std::string> CheckGamePacketRegistrations();

// The answer id of a challenge id; 0 for an id that is no challenge.
uint16_t ChallengeAnswerId(uint16_t id);

// The hourly play-time notice of the pass at `now` (milliseconds of the clock).
void ShowPlayTimeNotice(CGameMode& mode, uint32_t now);
