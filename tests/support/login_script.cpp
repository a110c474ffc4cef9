#include "support/login_script.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "support/game_packets.h"
#include "support/mapset_writers.h"

namespace kestest::login {

void Put8(Bytes& out, uint32_t v) { out.push_back(static_cast<uint8_t>(v)); }
void Put16(Bytes& out, uint32_t v) {
  Put8(out, v);
  Put8(out, v >> 8);
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}
void PutText(Bytes& out, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}
Bytes& SetLength(Bytes& packet) {
  packet[2] = static_cast<uint8_t>(packet.size());
  packet[3] = static_cast<uint8_t>(packet.size() >> 8);
  return packet;
}

Bytes CharacterRecordBytes(const CharacterInfo& c) {
  Bytes b;
  Put32(b, c.charId);
  Put32(b, 100);  // experience
  Put32(b, 0);
  Put32(b, c.money);
  Put32(b, 0);  // second experience
  Put32(b, 0);
  Put32(b, 0);                              // status 55
  for (int i = 0; i < 3; ++i) Put32(b, 0);  // state words
  Put32(b, 0);                              // status 3
  Put32(b, 0);                              // status 4
  Put16(b, 0);                              // status 9
  Put32(b, c.hp);
  Put32(b, c.maxHp);
  Put16(b, 10);  // spell points
  Put16(b, 10);
  Put16(b, 150);  // status 0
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

Bytes StandingActor(const StandingActorInfo& a) {
  Bytes b;
  Put16(b, 0x9FF);
  Put16(b, 0);
  Put8(b, a.objectType);
  Put32(b, a.id);
  Put32(b, 0);  // state word
  Put16(b, a.speed);
  Put16(b, 0);  // body state
  Put16(b, 0);  // health state
  Put32(b, 0);  // option
  Put16(b, static_cast<uint16_t>(a.job));
  Put16(b, 0);                              // head
  for (int i = 0; i < 2; ++i) Put32(b, 0);  // weapon
  for (int i = 0; i < 3; ++i) Put16(b, 0);  // headgears
  Put16(b, 0);                              // head palette
  Put16(b, 0);                              // body palette
  Put16(b, 0);                              // head direction
  Put16(b, 0);                              // garment
  Put32(b, 0);                              // guild
  Put16(b, 0);                              // emblem version
  Put16(b, 0);
  Put32(b, 0);
  Put8(b, 0);  // honour
  Put8(b, 0);  // sex
  Put8(b, static_cast<uint32_t>(a.x >> 2));
  Put8(b, static_cast<uint32_t>(((a.x & 3) << 6) | ((a.y >> 4) & 0x3F)));
  Put8(b, static_cast<uint32_t>(((a.y & 0x0F) << 4) | (a.dir & 0x0F)));
  Put8(b, 0);  // area width
  Put8(b, 0);  // area height
  Put8(b, 0);  // standing
  Put16(b, a.level);
  Put16(b, 0);  // text style
  Put32(b, a.maxHp);
  Put32(b, a.hp);
  Put8(b, 0);
  Put16(b, 0);  // body style
  b.insert(b.end(), a.name.begin(), a.name.end());
  return SetLength(b);
}

std::vector<StandingActorInfo> DemoMapActors() {
  StandingActorInfo guide;
  guide.objectType = 6;
  guide.id = 110001;
  guide.job = 105;  // the guide
  guide.x = kDemoStartCellX + 3;
  guide.y = kDemoStartCellY + 2;
  guide.name = "Guide Maren";
  StandingActorInfo bloblet;
  bloblet.objectType = 5;
  bloblet.id = 120001;
  bloblet.job = 1002;  // the bloblet
  bloblet.x = kDemoStartCellX - 3;
  bloblet.y = kDemoStartCellY + 2;
  bloblet.dir = 6;
  bloblet.level = 3;
  bloblet.hp = bloblet.maxHp = 60;
  bloblet.name = "Bloblet";
  return {guide, bloblet};
}

std::vector<CharacterInfo> DemoCharacters() {
  CharacterInfo first;
  first.charId = 150001;
  first.name = "Aster";
  first.slot = 0;
  first.headgearTop = kDemoRibbon;
  first.map = std::string(kDemoMap) + ".gat";
  CharacterInfo second = first;
  second.charId = 150002;
  second.name = "Briar";
  second.slot = 1;
  second.job = 1;
  second.sex = 1;
  return {first, second};
}

namespace {

uint32_t Read32(const Bytes& p, size_t at) {
  return at + 4 <= p.size() ? static_cast<uint32_t>(p[at] | p[at + 1] << 8 | p[at + 2] << 16 | p[at + 3] << 24) : 0;
}
uint16_t Read16(const Bytes& p, size_t at) {
  return at + 2 <= p.size() ? static_cast<uint16_t>(p[at] | p[at + 1] << 8) : 0;
}
// A text field of `size` bytes, ending at its first NUL or at the field's end.
std::string ReadText(const Bytes& p, size_t at, size_t size) {
  std::string text;
  for (size_t i = at; i < at + size && i < p.size() && p[i] != 0; ++i) text.push_back(static_cast<char>(p[i]));
  return text;
}
Bytes IdAndByte(uint16_t id, uint8_t value) {
  Bytes b;
  Put16(b, id);
  Put8(b, value);
  return b;
}

}  // namespace

CharacterInfo DemoCharServer::Created(const Bytes& request, uint32_t charId) {
  CharacterInfo made;
  made.charId = charId;
  made.name = ReadText(request, 2, 24);
  made.slot = request.size() > 26 ? request[26] : 0;
  made.headPalette = static_cast<int16_t>(Read16(request, 27));
  made.head = static_cast<int16_t>(Read16(request, 29));
  made.job = static_cast<int16_t>(Read32(request, 31));
  made.sex = request.size() > 35 ? request[35] : 0;
  made.map = std::string(kDemoMap) + ".gat";
  made.headgearTop = kDemoRibbon;
  return made;
}

bool DemoCharServer::Create(const Bytes& request, Bytes& reply) {
  CharacterInfo made = Created(request, m_nextCharId);
  const bool nameTaken = std::any_of(m_characters.begin(), m_characters.end(),
                                     [&made](const CharacterInfo& c) { return c.name == made.name; });
  const bool slotTaken = std::any_of(m_characters.begin(), m_characters.end(),
                                     [&made](const CharacterInfo& c) { return c.slot == made.slot; });
  if (made.name.empty() || nameTaken) {
    reply = IdAndByte(0x6E, kRefusedNameTaken);
  } else if (slotTaken || made.slot >= kSlots) {
    reply = IdAndByte(0x6E, kRefusedOther);
  } else {
    ++m_nextCharId;
    m_characters.push_back(made);
    reply = CharacterMade(made);
  }
  return false;
}

bool DemoCharServer::Delete(const Bytes& request, Bytes& reply) {
  const uint32_t charId = Read32(request, 2);
  auto found = std::find_if(m_characters.begin(), m_characters.end(),
                            [charId](const CharacterInfo& c) { return c.charId == charId; });
  if (found == m_characters.end()) {
    reply = IdAndByte(0x70, 0);
    return false;
  }
  m_characters.erase(found);
  Put16(reply, 0x6F);
  return false;
}

bool DemoCharServer::Select(const Bytes& request, Bytes& reply) {
  const uint8_t slot = request.size() > 2 ? request[2] : 0xFF;
  auto found =
      std::find_if(m_characters.begin(), m_characters.end(), [slot](const CharacterInfo& c) { return c.slot == slot; });
  if (found == m_characters.end()) {
    // Nothing in that slot: the client stays on its selection.
    reply = IdAndByte(0x6C, 0);
    return false;
  }
  const uint8_t local[4] = {127, 0, 0, 1};
  m_chosen = *found;
  reply = NotifyMapServer(found->charId, found->map, local, m_port);
  return true;
}

ScriptedServer::Responders DemoCharServer::Responders(std::shared_ptr<DemoCharServer> server) {
  return {
      {0xA39, [server](const Bytes& p, Bytes& reply) { return server->Create(p, reply); }},
      {0x66, [server](const Bytes& p, Bytes& reply) { return server->Select(p, reply); }},
      {0x829, [server](const Bytes& p, Bytes& reply) { return server->Delete(p, reply); }},
      {0x1FB, [server](const Bytes& p, Bytes& reply) { return server->Delete(p, reply); }},
  };
}

void AddDemoLoginScript(ScriptedServer& server, uint16_t port) {
  ServerInfo entry;
  entry.port = port;
  entry.name = kDemoServerName;
  auto charServer = std::make_shared<DemoCharServer>(port);
  server
      .Ignore(0x187)
      // The login server: any first-stage login gets the token.
      .ExpectAny()
      .Send(TokenResult(0, kDemoToken))
      .WaitPeerClose()
      // The account server: any account login is accepted with the one server.
      .AcceptNext()
      .ExpectAny()
      .Send(AcceptLogin(kDemoLoginId1, kDemoAccountId, kDemoLoginId2, 0, {entry}))
      .WaitPeerClose()
      // The character server: the two characters, then whatever the person does on the selection
      // (make, delete) until a character is started; its map server is this one.
      .AcceptNext()
      .ExpectAny()
      .Send(RawAccountId(kDemoAccountId))
      .Send(SlotInfo(DemoCharServer::kSlots, 0, 0, DemoCharServer::kSlots, DemoCharServer::kSlots))
      .Send(CharacterPage(charServer->Characters()))
      .Answer(DemoCharServer::Responders(charServer))
      .WaitPeerClose()
      // The map server takes the character near the demo map's corner, where the guide and the
      // monster stand; the map script then adds a walking character and greets with the guide
      // again (the same actor), until the client leaves.
      .AcceptNext()
      .ExpectAny()
      .Send(EnterMap(0, kDemoStartCellX, kDemoStartCellY, 0));
  for (const StandingActorInfo& actor : DemoMapActors()) server.Send(StandingActor(actor));
  AddDemoMapScript(server);
}

}  // namespace kestest::login
