// The built-in connection of the Korean service and the language chosen by the service type.
#include "core/config/clientinfodefaults.h"

#include <cstdlib>
#include <cstring>

#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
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
    case kServerPrimary: {
      bool development = ServiceWordHas("Dev");
      ClientVersion = 19;
      ServerAddressText = development ? d::kDevelopmentServerAddress : d::kPrimaryServerAddress;
      SecondServerAddress = d::kSecondServerAddress;
      SecondServerPort = development ? d::kSecondServerPort : d::kSecondServerPort + Rand() % 3;
      break;
    }
    case kServerTessel: {
      bool qmTessel = ServiceWordHas("QmTessel");
      ClientVersion = 29;
      ServerAddressText = qmTessel ? d::kQmTesselServerAddress : d::kTestServerAddress;
      SecondServerAddress = ServerAddressText;
      SecondServerPort = qmTessel ? d::kSecondServerPort : d::kSecondServerPort + Rand() % 3;
      break;
    }
    case kServerLocal:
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
    {kServiceKorea, 0, 949, kLanguagePlain},    {kServiceJapan, 2, 932, kLanguagePlain},
    {kServiceChina, 3, 936, kLanguageTC},       {kServiceTaiwan, 4, 950, kLanguageTC},
    {kServiceThai, 5, 874, kLanguageTH},        {kServiceGermany, 1, 0, kLanguagePlain},
    {kServiceIndia, 1, 0, kLanguagePlain},      {kServiceBrazil, 6, 1252, kLanguagePlain},
    {kServiceFrance, 6, 1252, kLanguagePlain},  {kServiceRussia, 1, 1251, kLanguagePlain},
    {kServiceVietnam, 7, 1258, kLanguagePlain}, {kServiceChile, 1, 1145, kLanguagePlain},
    {kServiceUae, 11, 1256, kLanguageARB},
};

}  // namespace

void SetDefaultConnection() {
  if (ServiceType > kServiceLast || ServiceType == kServiceUnassigned) {
    ShowErrorBox("Unknown ServiceType !!!", MB_OK);
  } else if (ServiceType == kServiceKorea) {
    if (GetClientInfoRoot()) ReadConnectionEntry(0);
    if (!AccountFileGiven) ApplyKoreanDefaults();
  } else if (ServiceType > kServiceKorea) {
    ReadConnectionEntry(0);
  }
  SetLanguageByServiceType();
}

void SetLanguageByServiceType() {
  LanguageId = 1;
  CodePage = 0;
  LanguageKind language = kLanguagePlain;
  if (ServiceType > kServiceLast || ServiceType == kServiceUnassigned) ShowErrorBox("no language setting !!!", MB_OK);
  for (const LanguageSetting& s : kLanguages) {
    if (s.serviceType == ServiceType) {
      LanguageId = s.languageId;
      CodePage = s.codePage;
      language = s.kind;
    }
  }
  // Charset prefixes in texts: on for the German service and for instant-event servers.
  const bool latinServices = ServiceType == kServiceIndia || ServiceType == kServiceBrazil ||
                             ServiceType == kServiceRussia || ServiceType == kServiceVietnam ||
                             ServiceType == kServiceChile || ServiceType == kServiceFrance;
  if (latinServices) CharsetPrefixOption = ServerType == kServerInstantEvent;
  else if (ServiceType == kServiceGermany || ServerType == kServerInstantEvent) CharsetPrefixOption = true;
  if (ServiceType == kServiceGermany) UseInputLocaleCodePage = true;
  else if (latinServices) UseInputLocaleCodePage = false;
  Hooks().selectLanguage(language, CodePage);
}
