#include "context/loginrequests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "context/loginrecords.h"
#include "core/config/startupstate.h"
#include "network/cipherkeys.h"
#include "network/rijndael.h"
#include "serverpackets/loginpackets.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

// A password field of the login mode (64 bytes) holding the text.
struct PasswordField {
  explicit PasswordField(const char* text) { std::strncpy(bytes, text, sizeof(bytes) - 1); }
  char bytes[64] = {};
};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes Text(const std::string& text, size_t size) {
  Bytes b;
  PutText(b, text, size);
  return b;
}

Bytes Word(uint32_t v) {
  Bytes b;
  Put32(b, v);
  return b;
}

Bytes Short(uint32_t v) {
  Bytes b;
  Put16(b, v);
  return b;
}

struct RequestCase {
  const char* name;
  std::function<Bytes()> build;
  Bytes expected;
};

class LoginRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(LoginRequestTest, MatchesTheLayoutByteForByte) {
  const Bytes built = GetParam().build();
  EXPECT_EQ(built.size(), GetParam().expected.size());
  EXPECT_EQ(built, GetParam().expected);
}

std::array<uint8_t, 24> TypedBlock(const char* text) {
  std::array<uint8_t, 24> block{};
  std::memcpy(block.data(), text, std::strlen(text));
  return block;
}

std::array<uint8_t, 32> CountingBlock32() {
  std::array<uint8_t, 32> block{};
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(0xA0 + i);
  return block;
}

Bytes CountingBytes32() {
  const auto block = CountingBlock32();
  return Bytes(block.begin(), block.end());
}

CharacterRecord NewCharacter() {
  CharacterRecord r;
  std::strcpy(r.name, "Newcomer");
  r.slot = 2;
  r.headPalette = 3;
  r.head = 7;
  r.job = 4001;
  r.sex = 1;
  return r;
}

const RequestCase kRequests[] = {
    {"AccountLogin0x64", [] { return loginreq::AccountLogin(14, "player", TypedBlock("secret12"), 1); },
     Concat({{0x64, 0x00}, Word(14), Text("player", 24), Text("secret12", 24), {1}})},
    {"TokenLogin0x825EmptyToken",
     [] { return loginreq::TokenLogin(14, 0, "player", "11-22-33-44-55-66", "111.111.111.111", {}); },
     Concat({{0x25, 0x08, 92, 0},
             Word(14),
             {0},
             Text("player", 51),
             Text("11-22-33-44-55-66", 17),
             Text("111.111.111.111", 15)})},
    {"TokenLogin0x825WithToken",
     [] {
       const uint8_t token[] = {'t', 'o', 'k'};
       return loginreq::TokenLogin(19, 2, "player", "AA-BB-CC-DD-EE-FF", "10.0.0.5", token);
     },
     Concat({{0x25, 0x08, 95, 0},
             Word(19),
             {2},
             Text("player", 51),
             Text("AA-BB-CC-DD-EE-FF", 17),
             Text("10.0.0.5", 15),
             {'t', 'o', 'k'}})},
    {"FirstStageLogin0xACF", [] { return loginreq::FirstStageLogin("player", CountingBlock32(), "G000"); },
     Concat({{0xCF, 0x0A}, {'0', '0', '1', '1'}, Text("player", 25), CountingBytes32(), Text("G000", 5)})},
    {"CharServerLogin0x65", [] { return loginreq::CharServerLogin(2000001, 0x11223344, 0x55667788, 1); },
     Concat({{0x65, 0x00}, Word(2000001), Word(0x11223344), Word(0x55667788), {0, 0}, {1}})},
    {"KeepAlive0x187", [] { return loginreq::KeepAlive(2000001); }, Concat({{0x87, 0x01}, Word(2000001)})},
    {"SelectCharacter0x66", [] { return loginreq::SelectCharacter(4); }, Bytes{0x66, 0x00, 4}},
    {"MapServerLogin0x436", [] { return loginreq::MapServerLogin(2000001, 150001, 0x11223344, 123456, 0); },
     Concat({{0x36, 0x04}, Word(2000001), Word(150001), Word(0x11223344), Word(123456), {0}})},
    {"CreateCharacter0xA39", [] { return loginreq::CreateCharacter(NewCharacter()); },
     Concat({{0x39, 0x0A}, Text("Newcomer", 24), {2}, Short(3), Short(7), Word(4001), {1}})},
    {"DeleteCharacter0x829ShortKeyKorea",
     [] {
       char key[128] = "abcde";
       return loginreq::DeleteCharacter(0, 150001, key);
     },
     Concat({{0x29, 0x08}, Word(150001), {0, 'b', 'c', 'd', 'e', 0}})},
    {"DeleteCharacter0x829SixCharacterKeyKorea",
     [] {
       char key[128] = "abcdefgh";
       return loginreq::DeleteCharacter(0, 150001, key);
     },
     Concat({{0x29, 0x08}, Word(150001), {'a', 'b', 'c', 'd', 'e', 'f'}})},
    {"DeleteCharacter0x829ShortKeyElsewhere",
     [] {
       char key[128] = "abcde";
       return loginreq::DeleteCharacter(4, 150001, key);
     },
     Concat({{0x29, 0x08}, Word(150001), {'a', 'b', 'c', 'd', 'e', 0}})},
    {"DeleteCharacter0x1FBLastKeyByteZero",
     [] {
       char key[128];
       std::memset(key, 'k', sizeof(key));
       return loginreq::DeleteCharacter(12, 150001, key);
     },
     Concat({{0xFB, 0x01}, Word(150001), Bytes(49, 'k'), {0}})},
    // A key shorter than its field is read only to its end; the field is padded with zeros.
    {"DeleteCharacter0x829KeyLiteral", [] { return loginreq::DeleteCharacter(4, 150001, "key"); },
     Concat({{0x29, 0x08}, Word(150001), {'k', 'e', 'y', 0, 0, 0}})},
    {"DeleteCharacter0x1FBKeyLiteral", [] { return loginreq::DeleteCharacter(12, 150001, "key"); },
     Concat({{0xFB, 0x01}, Word(150001), {'k', 'e', 'y'}, Bytes(47, 0)})},
    {"EnterMapZone0x841", [] { return loginreq::EnterMapZone(3, 1); }, Bytes{0x41, 0x08, 3, 1}},
    {"AcceptBillingChange0x1BF", [] { return loginreq::AcceptBillingChange(); }, Bytes{0xBF, 0x01, 1}},
    {"ConfirmRename0x28F", [] { return loginreq::ConfirmRename(150002); }, Concat({{0x8F, 0x02}, Word(150002)})},
    {"RequestListPage0x9A1", [] { return loginreq::RequestListPage(); }, Bytes{0xA1, 0x09}},
    {"DigestKeyRequest0x1DB", [] { return loginreq::DigestKeyRequest(); }, Bytes{0xDB, 0x01}},
    {"VerificationCode0x9A3", [] { return loginreq::VerificationCode(0xCAFE, "123456789"); },
     Concat({{0xA3, 0x09}, Short(14), Word(0xCAFE), {'1', '2', '3', '4', '5', '6'}})},
    {"VerificationCode0xAD0", [] { return loginreq::VerificationCode2("12345678901"); },
     Concat({{0xD0, 0x0A}, {'1', '2', '3', '4', '5', '6', '7', '8', '9'}})},
};

INSTANTIATE_TEST_SUITE_P(Requests, LoginRequestTest, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

struct DigestCase {
  const char* name;
  int serviceType;
  size_t length;
  uint16_t id;
};

class DigestLoginTest : public ::testing::TestWithParam<DigestCase> {};

TEST_P(DigestLoginTest, IdAndLengthFollowTheServiceType) {
  std::array<uint8_t, 16> digest{};
  for (size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<uint8_t>(i);
  const Bytes p = loginreq::DigestLogin(GetParam().serviceType, 14, "player", digest, 9, 12);
  ASSERT_EQ(p.size(), GetParam().length);
  EXPECT_EQ(p[0] | (p[1] << 8), GetParam().id);
  EXPECT_EQ(Bytes(p.begin() + 30, p.begin() + 46), Bytes(digest.begin(), digest.end()));
  EXPECT_EQ(p[46], 9);
  if (GetParam().id == 0x1FA) {
    EXPECT_EQ(p[47], 12);
  }
  if (GetParam().id == 0x27C) {
    EXPECT_EQ(Bytes(p.begin() + 47, p.end()), Bytes(13, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(ServiceTypes, DigestLoginTest,
                         ::testing::Values(DigestCase{"Korea", 0, 47, 0x1DD}, DigestCase{"Thai", 5, 48, 0x1FA},
                                           DigestCase{"Japan", 2, 60, 0x27C}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoginDigestTest, OrderFollowsTheSetting) {
  const std::string key = "0123456789abcdef";
  const std::span<const uint8_t> keyBytes(reinterpret_cast<const uint8_t*>(key.data()), key.size());
  auto hex = [](const std::array<uint8_t, 16>& d) {
    std::string out;
    char text[3];
    for (uint8_t b : d) {
      std::snprintf(text, sizeof(text), "%02x", b);
      out += text;
    }
    return out;
  };
  EXPECT_EQ(hex(loginreq::LoginDigest("secret12", keyBytes, true)), "05a09b8f8fe732760b88bb5d1d12ab2e");
  EXPECT_EQ(hex(loginreq::LoginDigest("secret12", keyBytes, false)), "4f58fa18064fcb6041f318440ad3d797");
}

struct ClientTypeCase {
  int serviceType, serverType;
  uint8_t expected;
};

class ClientTypeByteTest : public ::testing::TestWithParam<ClientTypeCase> {};

TEST_P(ClientTypeByteTest, ComesFromTheServiceAndServerType) {
  EXPECT_EQ(loginreq::GetClientTypeByte(GetParam().serviceType, GetParam().serverType), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ClientTypeByteTest,
                         ::testing::Values(ClientTypeCase{0, 1, 2}, ClientTypeCase{6, 5, 34}, ClientTypeCase{15, 1, 33},
                                           ClientTypeCase{17, 0, 30}, ClientTypeCase{0, 0, 0}, ClientTypeCase{16, 1, 2},
                                           ClientTypeCase{2, 2, 3}, ClientTypeCase{7, 5, 27}, ClientTypeCase{20, 0, 36},
                                           ClientTypeCase{99, 5, 0}));

// The server's side: encrypting a block with the default keys gives back what was typed.
Bytes EncryptWith(const uint8_t* key, const uint8_t* chain, int length, const uint8_t* block) {
  CRijndael cipher;
  cipher.Initialize(key, chain, length, length);
  Bytes out(static_cast<size_t>(length));
  cipher.EncryptSingleBlock(block, out.data());
  return out;
}

// The fixed-key buffer cipher's key: 16 key bytes, then the chain array's bytes.
Bytes BufferCipherKey() {
  const CipherKeySettings& d = DefaultCipherKeys();
  Bytes key(d.key, d.key + 16);
  key.insert(key.end(), d.chain, d.chain + 16);
  return key;
}

TEST(PasswordBlockTest, EachServiceTypeSendsWhatTheServerTurnsBackIntoThePassword) {
  const PasswordField password("secret12");
  const Bytes typed = Text("secret12", 24);
  const CipherKeySettings& d = DefaultCipherKeys();
  const auto block7 = loginreq::PasswordBlock24(7, password.bytes);
  const Bytes chain16(d.chain, d.chain + 16);
  Bytes chain24 = chain16;
  chain24.resize(24, 0);
  EXPECT_EQ(EncryptWith(BufferCipherKey().data(), chain24.data(), 24, block7.data()), typed);
  const auto block4 = loginreq::PasswordBlock24(4, password.bytes);
  EXPECT_EQ(EncryptWith(d.key, d.chain, 24, block4.data()), typed);
  EXPECT_NE(Bytes(block4.begin(), block4.end()), Bytes(block7.begin(), block7.end()));
  const auto block1 = loginreq::PasswordBlock24(1, password.bytes);
  EXPECT_EQ(Bytes(block1.begin(), block1.end()), typed);
  const auto block32 = loginreq::PasswordBlock32(password.bytes);
  EXPECT_EQ(EncryptWith(d.key, d.chain, 32, block32.data()), Text("secret12", 32));
}

TEST(PasswordBlockTest, AnotherKeyInTheSettingsChangesTheBlock) {
  const PasswordField password("secret12");
  const auto before = loginreq::PasswordBlock24(4, password.bytes);
  StartupState.CipherKeys.key[0] ^= 0x5A;
  const auto after = loginreq::PasswordBlock24(4, password.bytes);
  const auto after32 = loginreq::PasswordBlock32(password.bytes);
  StartupState.CipherKeys = DefaultCipherKeys();
  EXPECT_NE(before, after);
  EXPECT_NE(after32, loginreq::PasswordBlock32(password.bytes));
}

TEST(MachineAddressTest, TextsHaveTheirFieldsWidthOrTheFallback) {
  const std::string mac = loginreq::GetMacAddressText();
  ASSERT_EQ(mac.size(), 17u) << mac;
  for (size_t i = 2; i < mac.size(); i += 3) EXPECT_EQ(mac[i], '-') << mac;
  const std::string local = loginreq::GetLocalAddressText();
  EXPECT_GE(local.size(), 7u);
  EXPECT_LE(local.size(), 15u);
}

}  // namespace
