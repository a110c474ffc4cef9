#include "context/loginrequests.h"

#include <cstdio>
#include <cstring>

#include "context/loginrecords.h"
#include "core/lebytes.h"
#include "network/md5.h"
#include "network/rijndael.h"
#include "platform/netinfo.h"

namespace loginreq {

namespace {

// A text field of `size` bytes: at most size - 1 characters, NUL-padded.
void PutText(LEWriter& w, const char* text, size_t size) {
  std::vector<uint8_t> field(size, 0);
  if (text && size > 0) std::memcpy(field.data(), text, strnlen(text, size - 1));
  w.Bytes(field.data(), size);
}

// A field of exactly `size` bytes taken from the text without a terminator (zero-padded when the
// text is shorter).
void PutUnterminated(LEWriter& w, const std::string& text, size_t size) {
  std::vector<uint8_t> field(size, 0);
  std::memcpy(field.data(), text.data(), std::min(text.size(), size));
  w.Bytes(field.data(), size);
}

Packet Start(uint16_t id, size_t reserve) {
  Packet p;
  p.reserve(reserve);
  LEWriter(p).U16(id);
  return p;
}

}  // namespace

uint8_t GetClientTypeByte(int serviceType, int serverType) {
  struct Row {
    int service;
    uint8_t type1, type5, other;
  };
  static constexpr Row kRows[] = {
      {1, 14, 0, 1},   {2, 9, 28, 3},   {3, 4, 0, 4},    {4, 5, 0, 5},    {5, 7, 29, 7},
      {6, 13, 34, 12}, {7, 18, 27, 15}, {8, 16, 0, 16},  {9, 17, 0, 17},  {10, 20, 0, 20},
      {11, 21, 0, 21}, {12, 22, 0, 22}, {13, 23, 0, 23}, {14, 25, 0, 25}, {15, 33, 32, 26},
      {17, 2, 0, 30},  {18, 2, 0, 31},  {19, 35, 0, 35}, {20, 36, 0, 36},
  };
  Row row = {0, 2, 0, 0};  // service types 0, 16 and unknown ones
  for (const Row& r : kRows) {
    if (r.service == serviceType) row = r;
  }
  if (serverType == 1) return row.type1;
  if (serverType == 5) return row.type5;
  return row.other;
}

std::string GetMacAddressText() {
  uint8_t a[6];
  if (!plat::FirstAdapterHardwareAddress(a)) return kFallbackHardwareAddress;
  char text[18];
  std::snprintf(text, sizeof(text), "%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
  return text;
}

std::string GetLocalAddressText() {
  std::string address;
  if (!plat::LocalHostIPv4(address)) return kFallbackLocalAddress;
  return address;
}

std::array<uint8_t, 24> PasswordBlock24(int serviceType, const char* password) {
  std::array<uint8_t, 24> typed{};
  std::memcpy(typed.data(), password, strnlen(password, typed.size()));
  std::array<uint8_t, 24> block{};
  if (serviceType == 7) AesDecryptBuffer(typed.data(), block.data(), 24);
  else if (serviceType == 4) RijndaelDecryptBlock24(typed.data(), block.data());
  else block = typed;
  return block;
}

std::array<uint8_t, 32> PasswordBlock32(const char* password) {
  char text[33] = {};
  std::snprintf(text, sizeof(text), "%s", password);
  std::array<uint8_t, 32> block{};
  RijndaelDecryptBlock32(reinterpret_cast<const uint8_t*>(text), block.data());
  return block;
}

std::array<uint8_t, 16> LoginDigest(const char* password, std::span<const uint8_t> key, bool passwordFirst) {
  MD5Context md5;
  md5.Init();
  const auto* text = reinterpret_cast<const uint8_t*>(password);
  const int textLength = static_cast<int>(std::strlen(password));
  if (passwordFirst) md5.Update(text, textLength);
  md5.Update(key.data(), static_cast<int>(key.size()));
  if (!passwordFirst) md5.Update(text, textLength);
  std::array<uint8_t, 16> digest{};
  md5.Final(digest.data());
  return digest;
}

Packet AccountLogin(int32_t version, const char* account, const std::array<uint8_t, 24>& block, uint8_t clientType) {
  Packet p = Start(kPacketAccountLogin, 55);
  LEWriter w(p);
  w.I32(version);
  PutText(w, account, 24);
  w.Bytes(block.data(), block.size());
  w.U8(clientType);
  return p;
}

Packet TokenLogin(int32_t version, uint8_t clientType, const char* account, const std::string& hardwareAddress,
                  const std::string& localAddress, std::span<const uint8_t> token) {
  Packet p = Start(kPacketTokenLogin, 92 + token.size());
  LEWriter w(p);
  w.U16(static_cast<uint16_t>(92 + token.size()));
  w.I32(version);
  w.U8(clientType);
  PutText(w, account, 51);
  PutUnterminated(w, hardwareAddress, 17);
  PutUnterminated(w, localAddress, 15);
  w.Bytes(token.data(), token.size());
  return p;
}

Packet DigestKeyRequest() { return Start(kPacketDigestKeyRequest, 2); }

Packet DigestLogin(int serviceType, int32_t version, const char* account, const std::array<uint8_t, 16>& digest,
                   uint8_t clientType, uint8_t connectionChoice) {
  const uint16_t id = serviceType == 5   ? kPacketDigestLoginWithChoice
                      : serviceType == 2 ? kPacketDigestLoginLong
                                         : kPacketDigestLogin;
  Packet p = Start(id, 60);
  LEWriter w(p);
  w.I32(version);
  PutText(w, account, 24);
  w.Bytes(digest.data(), digest.size());
  w.U8(clientType);
  if (id == kPacketDigestLoginWithChoice) w.U8(connectionChoice);
  if (id == kPacketDigestLoginLong) w.Zeros(13);
  return p;
}

Packet FirstStageLogin(const char* account, const std::array<uint8_t, 32>& block, const char* classCode) {
  Packet p = Start(kPacketFirstStageLogin, 68);
  LEWriter w(p);
  w.Bytes(kFirstStageVersion, 4);
  PutText(w, account, 25);
  w.Bytes(block.data(), block.size());
  PutText(w, classCode, 5);
  return p;
}

Packet CharServerLogin(uint32_t accountId, uint32_t loginId1, uint32_t loginId2, uint8_t sex) {
  Packet p = Start(kPacketCharServerLogin, 17);
  LEWriter w(p);
  w.U32(accountId);
  w.U32(loginId1);
  w.U32(loginId2);
  w.U16(0);
  w.U8(sex);
  return p;
}

Packet KeepAlive(uint32_t accountId) {
  Packet p = Start(kPacketKeepAlive, 6);
  LEWriter(p).U32(accountId);
  return p;
}

Packet SelectCharacter(uint8_t slot) {
  Packet p = Start(kPacketSelectCharacter, 3);
  LEWriter(p).U8(slot);
  return p;
}

Packet CreateCharacter(const CharacterRecord& record) {
  Packet p = Start(kPacketCreateCharacter, 36);
  LEWriter w(p);
  PutText(w, record.name, 24);
  w.U8(record.slot);
  w.U16(static_cast<uint16_t>(record.headPalette));
  w.U16(static_cast<uint16_t>(record.head));
  w.I32(record.job);
  w.U8(record.sex);
  return p;
}

Packet DeleteCharacter(int serviceType, uint32_t charId, const char* key) {
  const bool longKey = serviceType == 1 || serviceType == 10 || serviceType == 12;
  Packet p = Start(longKey ? kPacketDeleteCharacterLong : kPacketDeleteCharacter, longKey ? 56 : 12);
  LEWriter w(p);
  w.U32(charId);
  if (longKey) {
    // The key is a C string: nothing past its end is read, and the rest of the field is zeros.
    uint8_t field[50] = {};
    std::memcpy(field, key, strnlen(key, sizeof(field) - 1));
    w.Bytes(field, sizeof(field));
  } else {
    uint8_t field[6] = {};
    std::memcpy(field, key, strnlen(key, sizeof(field)));
    // The Korean service sends an empty key for one of fewer than six characters.
    if (serviceType == 0 && strnlen(key, 6) < 6) field[0] = 0;
    w.Bytes(field, sizeof(field));
  }
  return p;
}

Packet MapServerLogin(uint32_t accountId, uint32_t charId, uint32_t loginId1, uint32_t clientTime, uint8_t sex) {
  Packet p = Start(kPacketMapServerLogin, 19);
  LEWriter w(p);
  w.U32(accountId);
  w.U32(charId);
  w.U32(loginId1);
  w.U32(clientTime);
  w.U8(sex);
  return p;
}

Packet EnterMapZone(uint8_t slot, uint8_t index) {
  Packet p = Start(kPacketEnterMapZone, 4);
  LEWriter w(p);
  w.U8(slot);
  w.U8(index);
  return p;
}

Packet AcceptBillingChange() {
  Packet p = Start(kPacketAcceptBillingChange, 3);
  LEWriter(p).U8(1);
  return p;
}

Packet ConfirmRename(uint32_t charId) {
  Packet p = Start(kPacketConfirmRename, 6);
  LEWriter(p).U32(charId);
  return p;
}

Packet RequestListPage() { return Start(kPacketRequestListPage, 2); }

Packet VerificationCode(uint32_t value, const char* code) {
  Packet p = Start(kPacketVerificationCode, 18);
  LEWriter w(p);
  w.U16(14);
  w.U32(value);
  PutText(w, code, 10);
  p.resize(14);
  return p;
}

Packet VerificationCode2(const char* code) {
  Packet p = Start(kPacketVerificationCode2, 11);
  LEWriter w(p);
  uint8_t field[9] = {};
  std::memcpy(field, code, strnlen(code, sizeof(field)));
  w.Bytes(field, sizeof(field));
  return p;
}

}  // namespace loginreq
