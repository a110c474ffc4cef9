#pragma once
// The server side of the login road, written from the protocol's layouts: the replies of the login,
// account, character and map servers, and the demo's login script that tools/loginserver plays
// (any account, one server, two characters, the demo map). Built field by field here, apart from
// the client's own code, so that the tests compare the client against an independent reading.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/scripted_server.h"

namespace kestest::login {

using Bytes = std::vector<uint8_t>;

// Little-endian field writers over a byte vector.
void Put8(Bytes& out, uint32_t v);
void Put16(Bytes& out, uint32_t v);
void Put32(Bytes& out, uint32_t v);
// A text in a field of `size` bytes, zero-padded (cut to size bytes, so possibly unterminated).
void PutText(Bytes& out, const std::string& text, size_t size);
// Writes the total length into offset 2 of a variable-length packet.
Bytes& SetLength(Bytes& packet);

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
// 0x71: the map server and the map of the chosen character.
Bytes NotifyMapServer(uint32_t charId, const std::string& map, const uint8_t ip[4], uint16_t port);
// 0x73: the map server took the character, at (x, y) facing dir.
Bytes EnterMap(uint32_t serverTime, int x, int y, int dir);

// An actor that stands on the map, as the map server tells of one (0x9FF).
struct StandingActorInfo {
  uint8_t objectType = 0;  // 5 a monster, 6 a non-player character
  uint32_t id = 0;
  int16_t job = 0;
  int x = 0, y = 0, dir = 0;
  uint16_t speed = 150;
  uint16_t level = 1;
  uint32_t hp = 0, maxHp = 0;
  std::string name;
};
Bytes StandingActor(const StandingActorInfo& actor);

// The demo world.
inline constexpr uint32_t kDemoAccountId = 2000001;
inline constexpr uint32_t kDemoLoginId1 = 0x11223344;
inline constexpr uint32_t kDemoLoginId2 = 0x55667788;
inline constexpr const char* kDemoServerName = "Kestrune Demo";
inline constexpr const char* kDemoMap = "demofield";
inline constexpr const char* kDemoToken = "demo-token";
// The headgear the demo's characters wear: the ribbon (view 1, the upper headgear).
inline constexpr int16_t kDemoRibbon = 1;
std::vector<CharacterInfo> DemoCharacters();
// The guide and the monster that stand beside the cell the demo's map server takes every
// character to (kDemoStartCellX, kDemoStartCellY of the demo map).
std::vector<StandingActorInfo> DemoMapActors();

// The demo's character server while the selection is open: makes characters from 0xA39 (a name
// or slot already taken is refused; a new character wears the demo's ribbon), deletes them (0x829,
// 0x1FB) and ends with the map server's notice for the character started (0x66); a start on an
// empty slot is refused.
class DemoCharServer {
 public:
  static constexpr uint8_t kSlots = 9;
  static constexpr uint8_t kRefusedNameTaken = 0;
  static constexpr uint8_t kRefusedOther = 0xFF;

  explicit DemoCharServer(uint16_t port) : m_port(port), m_characters(DemoCharacters()) {}
  const std::vector<CharacterInfo>& Characters() const { return m_characters; }
  // The character last started, valid once Select has ended the branch.
  const CharacterInfo& Chosen() const { return m_chosen; }

  bool Create(const Bytes& request, Bytes& reply);
  bool Delete(const Bytes& request, Bytes& reply);
  bool Select(const Bytes& request, Bytes& reply);
  // The record the server makes from a creation request.
  static CharacterInfo Created(const Bytes& request, uint32_t charId);
  // The branch of the script that plays this server.
  static ScriptedServer::Responders Responders(std::shared_ptr<DemoCharServer> server);

 private:
  uint16_t m_port;
  std::vector<CharacterInfo> m_characters;
  CharacterInfo m_chosen;
  uint32_t m_nextCharId = 150101;
};

// The demo's whole login road on one port: the login, account, character and map connections in
// turn, every request taken whatever it holds (keep-alives skipped), ending with the map server's
// acceptance and the actors of DemoMapActors standing on the map. `port` is the port the client
// reaches this server on.
void AddDemoLoginScript(ScriptedServer& server, uint16_t port);

}  // namespace kestest::login
