// The built-in connection of the Korean service and the language chosen by the service type.
#include <cstdlib>
#include <cstring>

#include "3dlib/renderoptions.h"
#include "core/config/clientinfo.h"
#include "core/config/clientinfodefaults.h"
#include "core/config/startupstate.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/errorbox.h"

namespace {

bool ServiceWordHas(const char* part) { return std::strstr(StartupState.LaunchInfo.serviceWord, part) != nullptr; }

// The built-in values of service type 0 (when no "/account:" file was given).
void ApplyKoreanDefaults() {
  namespace d = clientdefaults;
  ClientInfo.AdminAccountIds.clear();
  ClientInfo.YellowAccountIds.clear();
  ClientInfo.ServerPort = d::kDefaultPort;
  ClientInfo.ExtendedSlot = true;
  ClientInfo.ServerDomain.clear();
  ClientInfo.RegistrationWeb = d::kRegistrationWeb;
  switch (ClientInfo.ServerType) {
    case 0: {
      bool development = ServiceWordHas("Dev");
      ClientInfo.ClientVersion = 19;
      ClientInfo.ServerAddressText = development ? d::kDevelopmentServerAddress : d::kPrimaryServerAddress;
      ClientInfo.SecondServerAddress = d::kSecondServerAddress;
      ClientInfo.SecondServerPort = development ? d::kSecondServerPort : d::kSecondServerPort + std::rand() % 3;
      break;
    }
    case 1: {
      bool qmTessel = ServiceWordHas("QmTessel");
      ClientInfo.ClientVersion = 29;
      ClientInfo.ServerAddressText = qmTessel ? d::kQmTesselServerAddress : d::kTestServerAddress;
      ClientInfo.SecondServerAddress = ClientInfo.ServerAddressText;
      ClientInfo.SecondServerPort = qmTessel ? d::kSecondServerPort : d::kSecondServerPort + std::rand() % 3;
      break;
    }
    case 2:
      ClientInfo.ClientVersion = 14;
      ClientInfo.ServerAddressText = d::kLocalServerAddress;
      return;  // the local edition keeps its account lists empty
    default:
      return;
  }
  ClientInfo.AdminAccountIds.assign(d::kAdminAccountIds.begin(), d::kAdminAccountIds.end());
  ClientInfo.YellowAccountIds.assign(d::kYellowAccountIds.begin(), d::kYellowAccountIds.end());
}

struct LanguageSetting {
  int32_t serviceType;
  int32_t languageId;
  int32_t codePage;
  LanguageKind kind;
};

constexpr LanguageSetting kLanguages[] = {
    {0, 0, 949, kLanguagePlain},      {2, 2, 932, kLanguagePlain},     {3, 3, 936, kLanguageTC},
    {4, 4, 950, kLanguageTC},         {5, 5, 874, kLanguageTH},        {10, 1, 0, kLanguagePlain},
    {11, 1, 0, kLanguagePlain},       {12, 6, 1252, kLanguagePlain},   {18, 6, 1252, kLanguagePlain},
    {14, 1, 1251, kLanguagePlain},    {15, 7, 1258, kLanguagePlain},   {17, 1, 1145, kLanguagePlain},
    {19, 11, 1256, kLanguageARB},
};

}  // namespace

void SetDefaultConnection() {
  if (ClientInfo.ServiceType > 20 || ClientInfo.ServiceType == 16) {
    ShowErrorBox("Unknown ServiceType !!!", MB_OK);
  } else if (ClientInfo.ServiceType == 0) {
    if (GetClientInfoRoot()) ReadConnectionEntry(0);
    if (!StartupState.AccountFileGiven) ApplyKoreanDefaults();
  } else if (ClientInfo.ServiceType > 0) {
    ReadConnectionEntry(0);
  }
  SetLanguageByServiceType();
}

void SetLanguageByServiceType() {
  ClientInfo.LanguageId = 1;
  ClientInfo.CodePage = 0;
  LanguageKind language = kLanguagePlain;
  if (ClientInfo.ServiceType > 20 || ClientInfo.ServiceType == 16) ShowErrorBox("no language setting !!!", MB_OK);
  for (const LanguageSetting& s : kLanguages) {
    if (s.serviceType == ClientInfo.ServiceType) {
      ClientInfo.LanguageId = s.languageId;
      ClientInfo.CodePage = s.codePage;
      language = s.kind;
    }
  }
  // Charset prefixes in texts: on for service 10 and for the server type 3.
  const int32_t service = ClientInfo.ServiceType;
  const bool latinServices =
      service == 11 || service == 12 || service == 14 || service == 15 || service == 17 || service == 18;
  if (latinServices) RenderOptions.CharsetPrefixOption = ClientInfo.ServerType == 3;
  else if (ClientInfo.ServiceType == 10 || ClientInfo.ServerType == 3) RenderOptions.CharsetPrefixOption = true;
  if (ClientInfo.ServiceType == 10) ClientInfo.UseInputLocaleCodePage = true;
  else if (latinServices) ClientInfo.UseInputLocaleCodePage = false;
  Hooks().selectLanguage(language, ClientInfo.CodePage);
}
