#include "core/config/setupregistry.h"

#include <cstring>

#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "platform/registry.h"

namespace {

void ReadDword(plat::CRegistryStore& reg, const char* name, uint32_t& value) {
  DWORD v = 0;
  if (reg.GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, name, v)) value = v;
}

// Reads a fixed-size value; one that does not fit (or is of another size for binary data) leaves
// the field as it was.
void ReadBytes(plat::CRegistryStore& reg, const char* name, DWORD wantedType, void* field, DWORD capacity) {
  DWORD type = 0, size = capacity;
  uint8_t buffer[1024];
  if (capacity > sizeof(buffer)) return;
  const std::string& key = ClientInfo.ClientRegistryKey;
  if (reg.QueryValue(HKEY_LOCAL_MACHINE, key, name, &type, buffer, &size) != ERROR_SUCCESS) return;
  if (type != wantedType) return;
  if (wantedType == REG_BINARY && size != capacity) return;
  std::memcpy(field, buffer, size);
}

}  // namespace

bool ReadSetupRegistry() {
  plat::CRegistryStore& reg = plat::CRegistryStore::Instance();
  if (!reg.KeyExists(HKEY_LOCAL_MACHINE, kSetupToolKey)) return false;
  const std::string& key = ClientInfo.ClientRegistryKey;
  if (!reg.KeyExists(HKEY_LOCAL_MACHINE, key)) return false;

  SetupSettingsData& s = StartupState.SetupSettings;
  ReadDword(reg, "ISVOODOO", s.isVoodoo);
  ReadDword(reg, "SHOWTIPSATSTARTUP", s.showTipsAtStartup);
  if (s.showTipsAtStartup != 1) s.showTipsAtStartup = s.showTipsAtStartup != 0 ? 1 : 0;
  DWORD trilinear = 0;
  s.trilinearFilter = reg.GetDword(HKEY_LOCAL_MACHINE, key, "TRILINEARFILTER", trilinear) ? trilinear : 0;
  ReadBytes(reg, "DEVICENAME", REG_SZ, s.deviceName, sizeof(s.deviceName));
  ReadBytes(reg, "GUIDDEVICE", REG_BINARY, s.guidDevice, sizeof(s.guidDevice));
  ReadBytes(reg, "GUIDDRIVER", REG_BINARY, s.guidDriver, sizeof(s.guidDriver));

  ReadDword(reg, "SOUNDMODE", s.soundMode);
  ReadDword(reg, "SPEAKERTYPE", s.speakerType);
  ReadDword(reg, "DIGITALRATETYPE", s.digitalRateType);
  ReadDword(reg, "DIGITALBITSTYPE", s.digitalBitsType);
  DWORD samples = 0;
  s.numSampleType = reg.GetDword(HKEY_LOCAL_MACHINE, key, "NUMSAMPLETYPE", samples) ? samples : 2;
  ReadBytes(reg, "PROVIDERNAME", REG_SZ, s.providerName, sizeof(s.providerName));
  return true;
}

bool WriteSetupRegistryDefaults() {
  // Only what is missing gets its default: a start without the setup tool's key must not reset the
  // values the user has set (the sound values among them).
  plat::CRegistryStore& reg = plat::CRegistryStore::Instance();
  const std::string& key = ClientInfo.ClientRegistryKey;
  const uint8_t zeroGuid[16] = {};
  auto missing = [&](const char* name) {
    DWORD type = 0, size = 0;
    return reg.QueryValue(HKEY_LOCAL_MACHINE, key, name, &type, nullptr, &size) != ERROR_SUCCESS;
  };
  auto dword = [&](const char* name, DWORD value) { return !missing(name) || reg.SetDword(HKEY_LOCAL_MACHINE, key, name, value); };
  auto text = [&](const char* name) { return !missing(name) || reg.SetString(HKEY_LOCAL_MACHINE, key, name, ""); };
  auto guid = [&](const char* name) {
    return !missing(name) || reg.SetValue(HKEY_LOCAL_MACHINE, key, name, REG_BINARY, zeroGuid, 16) == ERROR_SUCCESS;
  };
  // One write for the whole set: each value on its own would flush the file to disk again.
  reg.BeginBatch();
  bool ok = reg.CreateKey(HKEY_LOCAL_MACHINE, kSetupToolKey);
  ok = dword("ISVOODOO", 0) && ok;
  ok = dword("SHOWTIPSATSTARTUP", 1) && ok;
  ok = dword("TRILINEARFILTER", 0) && ok;
  ok = text("DEVICENAME") && ok;
  ok = guid("GUIDDEVICE") && ok;
  ok = guid("GUIDDRIVER") && ok;
  ok = dword("SOUNDMODE", 0) && ok;
  ok = dword("SPEAKERTYPE", 0) && ok;
  ok = dword("DIGITALRATETYPE", 0) && ok;
  ok = dword("DIGITALBITSTYPE", 0) && ok;
  ok = dword("NUMSAMPLETYPE", 2) && ok;
  ok = text("PROVIDERNAME") && ok;
  return reg.EndBatch() && ok;
}
