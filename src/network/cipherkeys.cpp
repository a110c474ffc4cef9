#include "network/cipherkeys.h"

#include <cstdio>
#include <cstring>

#include "core/config/clientinfo.h"
#include "platform/log.h"
#include "platform/registry.h"

namespace {

constexpr CipherKeySettings kDefaults = {
    {0x5B, 0x1E, 0xC4, 0x37, 0x9A, 0x02, 0x6D, 0xF1, 0x48, 0xB3, 0x2C, 0x85, 0xE0, 0x7F, 0x13, 0xA6,
     0x91, 0x4D, 0x28, 0xDA, 0x63, 0xBF, 0x05, 0x7C, 0xEE, 0x39, 0x54, 0x8A, 0x1F, 0xC2, 0x67, 0xB0},
    {0x0D, 0x72, 0xA9, 0x3E, 0xF6, 0x41, 0x8C, 0x17, 0xD5, 0x2A, 0x60, 0xBB, 0x09, 0xE4, 0x95, 0x3C,
     0x78, 0xC1, 0x26, 0x9F, 0x4A, 0xE7, 0x11, 0x83, 0xDC, 0x55, 0xA0, 0x6B, 0x32, 0xF9, 0x8E, 0x04},
};

}  // namespace

const CipherKeySettings& DefaultCipherKeys() { return kDefaults; }

CipherKeySettings& CipherKeys() {
  static CipherKeySettings settings = kDefaults;
  return settings;
}

namespace {

void ReadKeyValue(plat::CRegistryStore& store, const char* name, uint8_t (&field)[32], const uint8_t (&fallback)[32]) {
  DWORD type = 0, size = 0;
  if (store.QueryValue(HKEY_LOCAL_MACHINE, ClientRegistryKey, name, &type, nullptr, &size) != ERROR_SUCCESS) {
    std::memcpy(field, fallback, sizeof(field));
    return;
  }
  uint8_t bytes[32];
  DWORD capacity = sizeof(bytes);
  if (type != REG_BINARY || size != sizeof(bytes) ||
      store.QueryValue(HKEY_LOCAL_MACHINE, ClientRegistryKey, name, &type, bytes, &capacity) != ERROR_SUCCESS) {
    plat::LogWarning("setting %s\\%s ignored: it must be 32 bytes of binary data",
                 ClientRegistryKey.c_str(), name);
    std::memcpy(field, fallback, sizeof(field));
    return;
  }
  std::memcpy(field, bytes, sizeof(field));
}

}  // namespace

void LoadCipherKeys() {
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  CipherKeySettings& keys = CipherKeys();
  ReadKeyValue(store, kCipherKeyValueName, keys.key, kDefaults.key);
  ReadKeyValue(store, kCipherChainValueName, keys.chain, kDefaults.chain);
}
