#include "network/cipherkeys.h"

#include <cstdio>
#include <cstring>

#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "platform/log.h"
#include "platform/registry.h"

const CipherKeySettings& DefaultCipherKeys() { return kDefaultCipherKeys; }

namespace {

void ReadKeyValue(plat::CRegistryStore& store, const char* name, uint8_t (&field)[32], const uint8_t (&fallback)[32]) {
  DWORD type = 0, size = 0;
  if (store.QueryValue(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, name, &type, nullptr, &size) !=
      ERROR_SUCCESS) {
    std::memcpy(field, fallback, sizeof(field));
    return;
  }
  uint8_t bytes[32];
  DWORD capacity = sizeof(bytes);
  if (type != REG_BINARY || size != sizeof(bytes) ||
      store.QueryValue(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, name, &type, bytes, &capacity) !=
          ERROR_SUCCESS) {
    plat::LogWarning("setting %s\\%s ignored: it must be 32 bytes of binary data", ClientInfo.ClientRegistryKey.c_str(),
                     name);
    std::memcpy(field, fallback, sizeof(field));
    return;
  }
  std::memcpy(field, bytes, sizeof(field));
}

}  // namespace

void LoadCipherKeys() {
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  CipherKeySettings& keys = StartupState.CipherKeys;
  ReadKeyValue(store, kCipherKeyValueName, keys.key, kDefaultCipherKeys.key);
  ReadKeyValue(store, kCipherChainValueName, keys.chain, kDefaultCipherKeys.chain);
}
