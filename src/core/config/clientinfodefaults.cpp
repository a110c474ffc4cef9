// The built-in connection of the Korean service and the language chosen by the service type.
#include <cstdlib>
#include <cstring>

#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "core/config/clientinfodefaults.h"
#include "core/config/startupstate.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/errorbox.h"
#include "core/syslib/random.h"

namespace {

bool ServiceWordHas(const char* part) { return std::strstr(LaunchInfo.serviceWord, part) != nullptr; }

// The built-in values of service type 0 (when no "/account:" file was given).
void ApplyKoreanDefaults() {
  namespace d = clientdefaults;
  AdminAccountIds.clear();
  YellowAccountIds.clear();
  ServerPort = d::kDefaultPort;
  ExtendedSlot = true;
  ServerDomain.clear();
  RegistrationWeb = d::kRegistrationWeb;
  switch (ServerType) {
    case 0: {
      bool development = ServiceWordHas("Dev");
      ClientVersion = 19;
      ServerAddressText = development ? d::kDevelopmentServerAddress : d::kPrimaryServerAddress;
      SecondServerAddress = d::kSecondServerAddress;
      SecondServerPort = development ? d::kSecondServerPort : d::kSecondServerPort + Rand() % 3;
      break;
    }
    case 1: {
      bool qmTessel = ServiceWordHas("QmTessel");
      ClientVersion = 29;
      ServerAddressText = qmTessel ? d::kQmTesselServerAddress : d::kTestServerAddress;
      SecondServerAddress = ServerAddressText;
      SecondServerPort = qmTessel ? d::kSecondServerPort : d::kSecondServerPort + Rand() % 3;
      break;
    }
    case 2:
      ClientVersion = 14;
      ServerAddressText = d::kLocalServerAddress;
      // Its login server is on this machine too, unless the configuration names one.
      if (SecondServerAddress.empty()) {
        SecondServerAddress = d::kLocalServerAddress;
        SecondServerPort = std::atoi(d::kDefaultPort);
      }
      return;  // the local edition keeps its account lists empty
    default:
      return;
  }
  AdminAccountIds.assign(d::kAdminAccountIds.begin(), d::kAdminAccountIds.end());
  YellowAccountIds.assign(d::kYellowAccountIds.begin(), d::kYellowAccountIds.end());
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
  if (ServiceType > 20 || ServiceType == 16) {
    ShowErrorBox("Unknown ServiceType !!!", MB_OK);
  } else if (ServiceType == 0) {
    if (GetClientInfoRoot()) ReadConnectionEntry(0);
    if (!AccountFileGiven) ApplyKoreanDefaults();
  } else if (ServiceType > 0) {
    ReadConnectionEntry(0);
  }
  SetLanguageByServiceType();
}

void SetLanguageByServiceType() {
  LanguageId = 1;
  CodePage = 0;
  LanguageKind language = kLanguagePlain;
  if (ServiceType > 20 || ServiceType == 16) ShowErrorBox("no language setting !!!", MB_OK);
  for (const LanguageSetting& s : kLanguages) {
    if (s.serviceType == ServiceType) {
      LanguageId = s.languageId;
      CodePage = s.codePage;
      language = s.kind;
    }
  }
  // Charset prefixes in texts: on for service 10 and for the server type 3.
  const bool latinServices = ServiceType == 11 || ServiceType == 12 || ServiceType == 14 || ServiceType == 15 ||
                             ServiceType == 17 || ServiceType == 18;
  if (latinServices) CharsetPrefixOption = ServerType == 3;
  else if (ServiceType == 10 || ServerType == 3) CharsetPrefixOption = true;
  if (ServiceType == 10) UseInputLocaleCodePage = true;
  else if (latinServices) UseInputLocaleCodePage = false;
  Hooks().selectLanguage(language, CodePage);
}
