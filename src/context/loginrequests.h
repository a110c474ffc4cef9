#pragma once
// The requests of the login road, built byte by byte at their fixed layouts (little-endian, no
// padding; texts NUL-terminated inside their fields and zero-padded), and the values they carry:
// the client type byte, the password blocks, the login digest, this machine's addresses.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "network/packetids.h"

struct CharacterRecord;

namespace loginreq {

using Packet = std::vector<uint8_t>;

// The fixed version text of 0xACF.
inline constexpr const char* kFirstStageVersion = "0011";
// What goes out when this machine's addresses cannot be had.
inline constexpr const char* kFallbackHardwareAddress = "11-22-33-44-55-66";
inline constexpr const char* kFallbackLocalAddress = "111.111.111.111";

// The client type byte of the login requests, by service type and server type.
uint8_t GetClientTypeByte(int serviceType, int serverType);
// The first network card's address as "%02X-%02X-%02X-%02X-%02X-%02X", else the fallback.
std::string GetMacAddressText();
// The local host's first IPv4 address, else the fallback.
std::string GetLocalAddressText();

// The 24-byte password block of 0x64: service type 7 decrypts the first 24 bytes of the password
// field with the fixed-key buffer cipher, service type 4 with the 24-byte fixed key and chain
// block; every other service type sends the first 24 bytes as typed. `password` is the mode's
// 64-byte field.
std::array<uint8_t, 24> PasswordBlock24(int serviceType, const char* password);
// The 32-byte block of 0xACF: the password formatted into a zero-filled 33-byte text, the first 32
// bytes decrypted with the 32-byte fixed key and chain block.
std::array<uint8_t, 32> PasswordBlock32(const char* password);
// MD5 over the password text and the server's key bytes: password first with "passwordencrypt2",
// key first with "passwordencrypt".
std::array<uint8_t, 16> LoginDigest(const char* password, std::span<const uint8_t> key, bool passwordFirst);

// 0x64 (55 bytes).
Packet AccountLogin(int32_t version, const char* account, const std::array<uint8_t, 24>& block, uint8_t clientType);
// 0x825 (92 + token bytes).
Packet TokenLogin(int32_t version, uint8_t clientType, const char* account, const std::string& hardwareAddress,
                  const std::string& localAddress, std::span<const uint8_t> token);
// 0x1DB (2 bytes).
Packet DigestKeyRequest();
// 0x1DD (47 bytes), 0x1FA (48, with the connection choice) or 0x27C (60) by the service type.
Packet DigestLogin(int serviceType, int32_t version, const char* account, const std::array<uint8_t, 16>& digest,
                   uint8_t clientType, uint8_t connectionChoice);
// 0xACF (68 bytes).
Packet FirstStageLogin(const char* account, const std::array<uint8_t, 32>& block, const char* classCode);
// 0x65 (17 bytes).
Packet CharServerLogin(uint32_t accountId, uint32_t loginId1, uint32_t loginId2, uint8_t sex);
// 0x187 (6 bytes).
Packet KeepAlive(uint32_t accountId);
// 0x66 (3 bytes).
Packet SelectCharacter(uint8_t slot);
// 0xA39 (36 bytes) from the new-character record.
Packet CreateCharacter(const CharacterRecord& record);
// 0x829 (12 bytes) for service types other than 1, 10 and 12, else 0x1FB (56 bytes). `key` is
// the mode's 128-byte deletion key.
Packet DeleteCharacter(int serviceType, uint32_t charId, const char* key);
// 0x436 (19 bytes).
Packet MapServerLogin(uint32_t accountId, uint32_t charId, uint32_t loginId1, uint32_t clientTime, uint8_t sex);
// 0x841 (4 bytes).
Packet EnterMapZone(uint8_t slot, uint8_t index);
// 0x1BF (3 bytes).
Packet AcceptBillingChange();
// 0x28F (6 bytes).
Packet ConfirmRename(uint32_t charId);
// 0x9A1 (2 bytes).
Packet RequestListPage();
// 0x9A3: 14 bytes as its length field says, so the code's first six bytes reach the server.
Packet VerificationCode(uint32_t value, const char* code);
// 0xAD0 (11 bytes).
Packet VerificationCode2(const char* code);

}  // namespace loginreq
