#pragma once
// The login road as the scripted server checks it: the layout of every request the client sends on
// the way from the login window to the map, written here from the protocol (addresses and times
// for their form only, password blocks by deciphering them with the server's keys), and the script
// that plays the login, account, character and map servers on one port. The road test in the test
// process and the end-to-end walk of the real executable play the same script.
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "serverpackets/loginpackets.h"
#include "support/scripted_server.h"

namespace kestest::road {

using Bytes = std::vector<uint8_t>;

constexpr const char* kAccount = "player";
constexpr const char* kPassword = "secret12";
constexpr const char* kClassCode = "G000";
constexpr const char* kToken = "token-from-the-login-server";
constexpr int32_t kVersion = 14;
// What the road's servers give out: the account and its login ids, the one server, the map.
constexpr uint32_t kAccountId = 2000001;
constexpr uint32_t kLoginId1 = 0x11223344;
constexpr uint32_t kLoginId2 = 0x55667788;
constexpr const char* kServerName = "Kestrune Demo";
constexpr const char* kMapName = "demofield";
constexpr uint32_t kNewCharId = 150003;
constexpr uint8_t kNewSlot = 2;
// The cell the map server puts the new character on: on the demo map, near the pond.
constexpr int kMapCellX = 30;
constexpr int kMapCellY = 16;
// The account's sex in the acceptance: a value other than 0 and 1, as some servers send.
constexpr uint8_t kAccountSex = 11;
// The digest key the server hands out before a digest login.
constexpr const char* kDigestKey = "0123456789abcdef";

enum class Login { kToken, kPlain, kDigest };

struct RoadCase {
  const char* name;
  int serviceType;
  Login login;
  uint8_t clientType;  // of the service type with the server type the client runs with
  bool otherKey;       // the settings hold another key than the server's
};

inline void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

// What the character creation sends for the new character.
struct NewCharacterRequest {
  std::string name = "Newcomer";
  uint8_t slot = kNewSlot;
  uint16_t hairColour = 3;
  uint16_t hairStyle = 7;
  uint32_t job = 0;
  uint8_t sex = 1;
};

// How the road ends on the map server, after it took the character.
enum class MapEnd {
  // The client sends the packet it held back while it waited, then the server goes: the client
  // falls back to the login window.
  kHeldPacketThenClose,
  // The server stays: the client plays on until it leaves, and the script ends when it closes.
  kStayUntilClientLeaves,
  // The server takes what the game mode sends on entry (the map loaded, a forced server-time
  // request, the cash-shop tabs request), waits for the next server-time request, then goes. That
  // request must carry a time more than 12,000 ms after the first.
  kKeepAliveThenClose,
  // The server cuts the client off once it has entered: the disconnection notice with reason 1.
  kCutOff,
};

struct RoadOptions {
  NewCharacterRequest create;
  MapEnd mapEnd = MapEnd::kHeldPacketThenClose;
  // The account's sex in the account server's acceptance.
  uint8_t accountSex = kAccountSex;
  // Replies are cut at random points drawn from this.
  std::mt19937* random = nullptr;
};

// The first packet the game mode of the road test sends: it must wait for the map server's
// acceptance.
const Bytes& HeldPacket();

// The record of the character the server makes from the request.
serverpackets::CharacterInfo NewCharacter(const NewCharacterRequest& request);
// The characters the road's character server lists: the demo world's, with the ids the demo server
// gives its first account's.
std::vector<serverpackets::CharacterInfo> ListedCharacters();

// Adds the whole road to the server's script.
void AddLoginRoadScript(ScriptedServer& server, const RoadCase& c, const RoadOptions& options);

}  // namespace kestest::road
