#pragma once
// The replies of the login, account and character servers and the map server's first ones, written
// field by field from the protocol's layouts (see packetbytes.h). The tests' scripted servers and
// the demo server (tools/demoserver) send them.
#include <cstdint>
#include <string>
#include <vector>

#include "serverpackets/packetbytes.h"

namespace serverpackets {

struct ServerInfo {
  uint8_t ip[4] = {127, 0, 0, 1};
  uint16_t port = 0;
  std::string name;
  uint16_t load = 0;
  uint16_t kind = 0;
  uint16_t isNew = 0;
  std::string host;
};

struct CharacterInfo {
  uint32_t charId = 0;
  std::string name;
  uint8_t slot = 0;
  int16_t job = 0;
  int16_t head = 0;
  int16_t headPalette = 0;
  // Headgear view numbers: lower, upper and middle.
  int16_t headgearBottom = 0;
  int16_t headgearTop = 0;
  int16_t headgearMid = 0;
  uint32_t hp = 40;
  uint32_t maxHp = 40;
  int16_t baseLevel = 1;  // a character starts at level 1
  int32_t jobLevel = 1;   // status 55, the job level
  uint16_t speed = 150;   // milliseconds a cell
  uint32_t money = 0;
  uint8_t stats[6] = {5, 5, 5, 5, 5, 5};
  std::string map;  // with its ".gat"
  int32_t deleteSeconds = 0;
  uint8_t sex = 0;
};

// The 155-byte character record.
Bytes CharacterRecordBytes(const CharacterInfo& info);
// The 160-byte server entry.
Bytes ServerEntryBytes(const ServerInfo& info);

// 0xAD1: the first-stage login's result with the token.
Bytes TokenResult(int32_t result, const std::string& token);
// 0xAC9: the account acceptance with its server list.
Bytes AcceptLogin(uint32_t loginId1, uint32_t accountId, uint32_t loginId2, uint8_t sex,
                  const std::vector<ServerInfo>& servers);
// 0x6A: the login refused with the code (1: a wrong password), no block time.
Bytes LoginFailure(uint8_t code);
// 0x1DC: the digest key.
Bytes DigestKey(const Bytes& key);
// The account id the character server sends before its first packet.
Bytes RawAccountId(uint32_t accountId);
// 0x82D: slot counts and the billing block.
Bytes SlotInfo(uint8_t normal, uint8_t premium, uint8_t billing, uint8_t creatable, uint8_t open);
// 0x99D: one page of the character list.
Bytes CharacterPage(const std::vector<CharacterInfo>& records);
// 0x6D: the character just made.
Bytes CharacterMade(const CharacterInfo& record);
// 0x6E: the creation refused (0: the name is taken, 0xFF: any other reason).
Bytes CharacterRefused(uint8_t reason);
// 0x6F and 0x70: the character deleted, or the deletion refused.
Bytes CharacterDeleted();
Bytes CharacterDeleteRefused(uint8_t reason);
// 0x6C: the character server refuses a request (a start on an empty slot).
Bytes CharServerRefused(uint8_t reason);
// 0x71: the map server and the map of the chosen character.
Bytes NotifyMapServer(uint32_t charId, const std::string& map, const uint8_t ip[4], uint16_t port);
// 0x73: the map server took the character, at (x, y) facing dir.
Bytes EnterMap(uint32_t serverTime, int x, int y, int dir);

}  // namespace serverpackets
