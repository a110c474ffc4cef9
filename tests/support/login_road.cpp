#include "support/login_road.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "core/config/servicetypes.h"
#include "network/cipherkeys.h"
#include "network/rijndael.h"
#include "support/demo_world.h"

namespace kestest::road {

namespace {

using namespace serverpackets;

// The digest of kPassword followed by kDigestKey.
constexpr uint8_t kDigest[16] = {0x05, 0xa0, 0x9b, 0x8f, 0x8f, 0xe7, 0x32, 0x76,
                                 0x0b, 0x88, 0xbb, 0x5d, 0x1d, 0x12, 0xab, 0x2e};

Bytes Slice(const Bytes& b, size_t offset, size_t count) {
  return Bytes(b.begin() + offset, b.begin() + offset + count);
}

Bytes Padded(const char* text, size_t size) {
  Bytes b;
  PutText(b, text, size);
  return b;
}

// What the server gets back from a password block: it encrypts with its own copy of the keys, the
// settings' defaults.
Bytes ServerReadsBlock(const Bytes& block, int serviceType) {
  const CipherKeySettings& d = DefaultCipherKeys();
  CRijndael cipher;
  if (block.size() == 24 && serviceType == kServicePhilippine) {
    // The fixed-key buffer cipher: 16 key bytes continued by 16 chain bytes, a 16-byte chain.
    Bytes key(d.key, d.key + 16);
    key.insert(key.end(), d.chain, d.chain + 16);
    Bytes chain(d.chain, d.chain + 16);
    chain.resize(24, 0);
    cipher.Initialize(key.data(), chain.data(), 24, 24);
  } else {
    cipher.Initialize(d.key, d.chain, static_cast<int>(block.size()), static_cast<int>(block.size()));
  }
  Bytes out(block.size());
  cipher.EncryptSingleBlock(block.data(), out.data());
  return out;
}

// A check that compares the packet with the layout outside the masked ranges and hands the whole
// packet to `more` for the rest.
ScriptedServer::Check Layout(Bytes layout, ScriptedServer::Mask mask,
                             std::function<std::string(const Bytes&)> more = nullptr) {
  return [layout = std::move(layout), mask = std::move(mask), more](const Bytes& got, std::string& why) {
    if (got.size() != layout.size()) {
      why = "length " + std::to_string(got.size()) + ", expected " + std::to_string(layout.size());
      return false;
    }
    why = MaskedDifference(layout, got, mask);
    if (why.empty() && more) why = more(got);
    return why.empty();
  };
}

std::string PasswordBlockCheck(const Bytes& block, int serviceType, size_t textSize, bool otherKey) {
  // The first-stage block is always enciphered, the account login's only for two services.
  const bool enciphered = textSize == 32 || serviceType == kServiceTaiwan || serviceType == kServicePhilippine;
  const Bytes read = enciphered ? ServerReadsBlock(block, serviceType) : block;
  const bool typed = read == Padded(kPassword, textSize);
  if (typed == !otherKey) return "";
  return otherKey ? "another key gave the typed password" : "the block is not the typed password";
}

bool IsHexPair(const Bytes& b, size_t at) { return std::isxdigit(b[at]) && std::isxdigit(b[at + 1]); }

// The form of the hardware address (17 bytes "XX-XX-...") and the local address (dotted, zero
// padded to 15 bytes).
std::string AddressForm(const Bytes& p) {
  for (size_t i = 60; i < 77; i += 3) {
    if (!IsHexPair(p, i) || (i + 2 < 77 && p[i + 2] != '-')) return "hardware address out of form";
  }
  int dots = 0;
  size_t i = 77;
  for (; i < 92 && p[i]; ++i) {
    if (p[i] == '.') ++dots;
    else if (!std::isdigit(p[i])) return "local address out of form";
  }
  if (dots != 3) return "local address out of form";
  for (; i < 92; ++i) {
    if (p[i]) return "local address not zero padded";
  }
  return "";
}

Bytes FirstStageLayout() {
  Bytes b;
  Put16(b, 0xACF);
  for (char c : std::string("0011")) Put8(b, static_cast<uint8_t>(c));
  PutText(b, kAccount, 25);
  b.resize(b.size() + 32, 0);  // the block, checked by decryption
  PutText(b, kClassCode, 5);
  return b;
}

Bytes AccountLayout(const RoadCase& c) {
  Bytes b;
  Put16(b, c.login == Login::kDigest ? 0x1DD : 0x64);
  Put32(b, kVersion);
  PutText(b, kAccount, 24);
  if (c.login == Login::kDigest) b.insert(b.end(), std::begin(kDigest), std::end(kDigest));
  else b.resize(b.size() + 24, 0);  // the block, checked by decryption
  Put8(b, c.clientType);
  return b;
}

Bytes TokenLoginLayout(const RoadCase& c) {
  Bytes b;
  Put16(b, 0x825);
  Put16(b, static_cast<uint32_t>(92 + std::strlen(kToken)));
  Put32(b, kVersion);
  Put8(b, c.clientType);
  PutText(b, kAccount, 51);
  b.resize(b.size() + 17 + 15, 0);  // the addresses, checked for their form
  for (const char* t = kToken; *t; ++t) Put8(b, static_cast<uint8_t>(*t));
  return b;
}

Bytes CharServerLoginLayout() {
  Bytes b;
  Put16(b, 0x65);
  Put32(b, kAccountId);
  Put32(b, kLoginId1);
  Put32(b, kLoginId2);
  Put16(b, 0);
  Put8(b, 1);
  return b;
}

Bytes CreateLayout(const NewCharacterRequest& r) {
  Bytes b;
  Put16(b, 0xA39);
  PutText(b, r.name, 24);
  Put8(b, r.slot);
  Put16(b, r.hairColour);
  Put16(b, r.hairStyle);
  Put32(b, r.job);
  Put8(b, r.sex);
  return b;
}

Bytes MapLoginLayout() {
  Bytes b;
  Put16(b, 0x436);
  Put32(b, kAccountId);
  Put32(b, kNewCharId);
  Put32(b, kLoginId1);
  Put32(b, 0);  // the client's time, masked
  Put8(b, 1);
  return b;
}

// The replies of one connection as one stream, cut at random points.
void SendSplit(ScriptedServer& server, std::mt19937& random, const std::vector<Bytes>& replies) {
  Bytes stream;
  for (const Bytes& r : replies) stream.insert(stream.end(), r.begin(), r.end());
  std::vector<size_t> segments;
  for (size_t left = stream.size(); left > 0;) {
    const size_t n = std::min<size_t>(left, std::uniform_int_distribution<size_t>(1, 40)(random));
    segments.push_back(n);
    left -= n;
  }
  server.Send(stream, segments, 2);
}

}  // namespace

std::vector<CharacterInfo> ListedCharacters() {
  std::vector<CharacterInfo> listed = DemoWorldData().characters;
  uint32_t charId = demoserver::kFirstCharId;
  for (CharacterInfo& c : listed) {
    c.charId = charId++;
    c.map = std::string(kMapName) + ".gat";
  }
  return listed;
}

const Bytes& HeldPacket() {
  static const Bytes packet = {0x7D, 0x00};
  return packet;
}

CharacterInfo NewCharacter(const NewCharacterRequest& request) {
  CharacterInfo c;
  c.charId = kNewCharId;
  c.name = request.name;
  c.slot = request.slot;
  c.job = static_cast<int16_t>(request.job);
  c.head = static_cast<int16_t>(request.hairStyle);
  c.headPalette = static_cast<int16_t>(request.hairColour);
  c.sex = request.sex;
  c.map = std::string(kMapName) + ".gat";
  return c;
}

void AddLoginRoadScript(ScriptedServer& server, const RoadCase& c, const RoadOptions& options) {
  std::mt19937 ownRandom{20240601};
  std::mt19937& random = options.random ? *options.random : ownRandom;
  const uint16_t port = server.Port();
  const bool otherKey = c.otherKey;
  const int service = c.serviceType;
  // The login server.
  server.ExpectCheck(Layout(FirstStageLayout(), {{31, 32}}, [otherKey](const Bytes& p) {
    return PasswordBlockCheck(Slice(p, 31, 32), kServiceAmerica, 32, otherKey);
  }));
  SendSplit(server, random, {TokenResult(0, kToken)});
  server.WaitPeerClose().AcceptNext();
  // The account server.
  switch (c.login) {
    case Login::kToken: server.ExpectCheck(Layout(TokenLoginLayout(c), {{60, 32}}, AddressForm)); break;
    case Login::kPlain:
      server.ExpectCheck(Layout(AccountLayout(c), {{30, 24}}, [service, otherKey](const Bytes& p) {
        return PasswordBlockCheck(Slice(p, 30, 24), service, 24, otherKey);
      }));
      break;
    case Login::kDigest:
      server.Expect({0xDB, 0x01});
      SendSplit(server, random, {DigestKey(Bytes(kDigestKey, kDigestKey + 16))});
      server.Expect(AccountLayout(c));
      break;
  }
  ServerInfo entry;
  entry.port = port;
  entry.name = kServerName;
  SendSplit(server, random, {AcceptLogin(kLoginId1, kAccountId, kLoginId2, options.accountSex, {entry})});
  server.WaitPeerClose().AcceptNext();
  // The character server.
  server.Expect(CharServerLoginLayout());
  SendSplit(server, random, {RawAccountId(kAccountId), SlotInfo(9, 0, 0, 9, 9), CharacterPage(ListedCharacters())});
  server.Expect(CreateLayout(options.create));
  const CharacterInfo made = NewCharacter(options.create);
  SendSplit(server, random, {CharacterMade(made)});
  server.Expect({0x66, 0x00, made.slot});
  const uint8_t local[4] = {127, 0, 0, 1};
  SendSplit(server, random, {NotifyMapServer(kNewCharId, made.map, local, port)});
  server.WaitPeerClose().AcceptNext();
  // The map server: what the client sends after its login waits for the acceptance.
  server.ExpectMasked(MapLoginLayout(), {{14, 4}}).ExpectNothing(300);
  SendSplit(server, random, {EnterMap(77, kMapCellX, kMapCellY, 3)});
  switch (options.mapEnd) {
    case MapEnd::kHeldPacketThenClose: server.Expect(HeldPacket()).Close(); break;
    case MapEnd::kStayUntilClientLeaves:
      // The first map after the login: the Korean service first asks for its first-map answer. The
      // game mode has loaded the map, asks for the server time at once and, with no cash-shop tabs
      // known, for those; then it plays on until it leaves.
      if (service == kServiceKorea) server.Expect({0xC0, 0x01});
      server.Expect(HeldPacket()).ExpectMasked({0x60, 0x03, 0, 0, 0, 0}, {{2, 4}}).Expect({0xC9, 0x08}).WaitPeerClose();
      break;
    case MapEnd::kCutOff: server.Expect(HeldPacket()).Send({0x81, 0x00, 0x01}).WaitPeerClose(); break;
    case MapEnd::kKeepAliveThenClose: {
      server.Expect(HeldPacket());
      if (service == kServiceKorea) server.Expect({0xC0, 0x01});
      auto firstTime = std::make_shared<uint32_t>(0);
      auto keepAlive = [firstTime](bool first) {
        return [firstTime, first](const Bytes& p, std::string& why) {
          if (p.size() != 6 || p[0] != 0x60 || p[1] != 0x03) {
            why = "not a server-time request";
            return false;
          }
          uint32_t time = 0;
          for (int i = 5; i >= 2; --i) time = time << 8 | p[static_cast<size_t>(i)];
          if (first) {
            *firstTime = time;
            return true;
          }
          if (time - *firstTime <= 12000) why = "the next server-time request came too soon";
          return time - *firstTime > 12000;
        };
      };
      // After the cash-shop tabs the mode asks for the first page of the guild's information.
      server.Expect(HeldPacket())
          .ExpectCheck(keepAlive(true))
          .Expect({0xC9, 0x08})
          .Expect({0x4F, 0x01, 0, 0, 0, 0})
          .ExpectCheck(keepAlive(false));
      server.Close();
      break;
    }
  }
}

}  // namespace kestest::road
