#include "serverpackets/loginpackets.h"

namespace serverpackets {

namespace {

Bytes IdAndByte(uint16_t id, uint8_t value) {
  Bytes b;
  Put16(b, id);
  Put8(b, value);
  return b;
}

}  // namespace

Bytes CharacterRecordBytes(const CharacterInfo& c) {
  Bytes b;
  Put32(b, c.charId);
  Put32(b, 100);  // experience
  Put32(b, 0);
  Put32(b, c.money);
  Put32(b, 0);  // second experience
  Put32(b, 0);
  Put32(b, static_cast<uint32_t>(c.jobLevel));  // status 55
  for (int i = 0; i < 3; ++i) Put32(b, 0);  // state words
  Put32(b, 0);                              // status 3
  Put32(b, 0);                              // status 4
  Put16(b, 0);                              // status 9
  Put32(b, c.hp);
  Put32(b, c.maxHp);
  Put16(b, 10);  // spell points
  Put16(b, 10);
  Put16(b, c.speed);  // status 0: the walk speed
  Put16(b, static_cast<uint16_t>(c.job));
  Put16(b, static_cast<uint16_t>(c.head));
  Put16(b, 0);  // body style
  Put16(b, 0);  // weapon
  Put16(b, static_cast<uint16_t>(c.baseLevel));
  Put16(b, 0);  // skill points
  Put16(b, static_cast<uint16_t>(c.headgearBottom));
  Put16(b, 0);  // shield
  Put16(b, static_cast<uint16_t>(c.headgearTop));
  Put16(b, static_cast<uint16_t>(c.headgearMid));
  Put16(b, static_cast<uint16_t>(c.headPalette));
  Put16(b, 0);  // body palette
  PutText(b, c.name, 24);
  for (uint8_t s : c.stats) Put8(b, s);
  Put8(b, c.slot);
  Put8(b, 0);
  Put16(b, 0);
  PutText(b, c.map, 16);
  Put32(b, static_cast<uint32_t>(c.deleteSeconds));
  Put32(b, 0);
  Put32(b, 1);  // move allowance
  Put32(b, 1);  // rename allowance
  Put8(b, c.sex);
  return b;
}

Bytes ServerEntryBytes(const ServerInfo& s) {
  Bytes b(s.ip, s.ip + 4);
  Put16(b, s.port);
  PutText(b, s.name, 20);
  Put16(b, s.load);
  Put16(b, s.kind);
  Put16(b, s.isNew);
  PutText(b, s.host, 128);
  return b;
}

Bytes TokenResult(int32_t result, const std::string& token) {
  Bytes b;
  Put16(b, 0xAD1);
  Put16(b, 0);
  Put32(b, static_cast<uint32_t>(result));
  b.insert(b.end(), token.begin(), token.end());
  return SetLength(b);
}

Bytes AcceptLogin(uint32_t loginId1, uint32_t accountId, uint32_t loginId2, uint8_t sex,
                  const std::vector<ServerInfo>& servers) {
  Bytes b;
  Put16(b, 0xAC9);
  Put16(b, 0);
  Put32(b, loginId1);
  Put32(b, accountId);
  Put32(b, loginId2);
  Put32(b, 0);
  PutText(b, "2024-01-01 12:00:00", 26);
  Put8(b, sex);
  for (const ServerInfo& s : servers) {
    const Bytes entry = ServerEntryBytes(s);
    b.insert(b.end(), entry.begin(), entry.end());
  }
  return SetLength(b);
}

Bytes DigestKey(const Bytes& key) {
  Bytes b;
  Put16(b, 0x1DC);
  Put16(b, 0);
  b.insert(b.end(), key.begin(), key.end());
  return SetLength(b);
}

Bytes RawAccountId(uint32_t accountId) {
  Bytes b;
  Put32(b, accountId);
  return b;
}

Bytes SlotInfo(uint8_t normal, uint8_t premium, uint8_t billing, uint8_t creatable, uint8_t open) {
  Bytes b;
  Put16(b, 0x82D);
  Put16(b, 0);
  for (uint8_t v : {normal, premium, billing, creatable, open}) Put8(b, v);
  // The billing block: a byte, padding, then three big-endian numbers.
  Bytes block(16, 0);
  b.insert(b.end(), block.begin(), block.end());
  Put32(b, 0);
  return SetLength(b);
}

Bytes CharacterPage(const std::vector<CharacterInfo>& records) {
  Bytes b;
  Put16(b, 0x99D);
  Put16(b, 0);
  for (const CharacterInfo& c : records) {
    const Bytes r = CharacterRecordBytes(c);
    b.insert(b.end(), r.begin(), r.end());
  }
  return SetLength(b);
}

Bytes CharacterMade(const CharacterInfo& record) {
  Bytes b;
  Put16(b, 0x6D);
  const Bytes r = CharacterRecordBytes(record);
  b.insert(b.end(), r.begin(), r.end());
  return b;
}

Bytes NotifyMapServer(uint32_t charId, const std::string& map, const uint8_t ip[4], uint16_t port) {
  Bytes b;
  Put16(b, 0x71);
  Put32(b, charId);
  PutText(b, map, 16);
  b.insert(b.end(), ip, ip + 4);
  Put16(b, port);
  return b;
}

Bytes EnterMap(uint32_t serverTime, int x, int y, int dir) {
  Bytes b;
  Put16(b, 0x73);
  Put32(b, serverTime);
  Put8(b, static_cast<uint32_t>(x >> 2));
  Put8(b, static_cast<uint32_t>(((x & 3) << 6) | ((y >> 4) & 0x3F)));
  Put8(b, static_cast<uint32_t>(((y & 0x0F) << 4) | (dir & 0x0F)));
  Put8(b, 5);
  Put8(b, 5);
  return b;
}

Bytes LoginFailure(uint8_t code) {
  Bytes b;
  Put16(b, 0x6A);
  Put8(b, code);
  b.resize(23, 0);  // the time of a block, none here
  return b;
}

Bytes CharacterRefused(uint8_t reason) { return IdAndByte(0x6E, reason); }
Bytes CharacterDeleted() { return IdOnlyPacket(0x6F); }
Bytes CharacterDeleteRefused(uint8_t reason) { return IdAndByte(0x70, reason); }
Bytes CharServerRefused(uint8_t reason) { return IdAndByte(0x6C, reason); }

}  // namespace serverpackets
