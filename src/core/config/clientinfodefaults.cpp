// The built-in connection of the Korean service and the language chosen by the service type.
#include "core/config/clientinfodefaults.h"

#include <cstdlib>
#include <cstring>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/errorbox.h"
#include "core/syslib/random.h"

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
    case kServerPrimary: {
      bool development = ServiceWordHas("Dev");
      ClientInfo.ClientVersion = 19;
      ClientInfo.ServerAddressText = development ? d::kDevelopmentServerAddress : d::kPrimaryServerAddress;
      ClientInfo.SecondServerAddress = d::kSecondServerAddress;
      ClientInfo.SecondServerPort = development ? d::kSecondServerPort : d::kSecondServerPort + Rand() % 3;
      break;
    }
    case kServerTessel: {
      bool qmTessel = ServiceWordHas("QmTessel");
      ClientInfo.ClientVersion = 29;
      ClientInfo.ServerAddressText = qmTessel ? d::kQmTesselServerAddress : d::kTestServerAddress;
      ClientInfo.SecondServerAddress = ClientInfo.ServerAddressText;
      ClientInfo.SecondServerPort = qmTessel ? d::kSecondServerPort : d::kSecondServerPort + Rand() % 3;
      break;
    }
    case kServerLocal:
      ClientInfo.ClientVersion = 14;
      ClientInfo.ServerAddressText = d::kLocalServerAddress;
      // Its login server is on this machine too, unless the configuration names one.
      if (ClientInfo.SecondServerAddress.empty()) {
        ClientInfo.SecondServerAddress = d::kLocalServerAddress;
        ClientInfo.SecondServerPort = std::atoi(d::kDefaultPort);
      }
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
  if (ClientInfo.ServiceType > kServiceLast || ClientInfo.ServiceType == kServiceUnassigned) {
    ShowErrorBox("Unknown ServiceType !!!", MB_OK);
  } else if (ClientInfo.ServiceType == kServiceKorea) {
    if (GetClientInfoRoot()) ReadConnectionEntry(0);
    if (!StartupState.AccountFileGiven) ApplyKoreanDefaults();
  } else if (ClientInfo.ServiceType > kServiceKorea) {
    ReadConnectionEntry(0);
  }
  SetLanguageByServiceType();
}

void SetLanguageByServiceType() {
  ClientInfo.LanguageId = 1;
  ClientInfo.CodePage = 0;
  LanguageKind language = kLanguagePlain;
  if (ClientInfo.ServiceType > kServiceLast || ClientInfo.ServiceType == kServiceUnassigned) {
    ShowErrorBox("no language setting !!!", MB_OK);
  }
  for (const LanguageSetting& s : kLanguages) {
    if (s.serviceType == ClientInfo.ServiceType) {
      ClientInfo.LanguageId = s.languageId;
      ClientInfo.CodePage = s.codePage;
      language = s.kind;
    }
  }
  // Charset prefixes in texts: on for the German service and for instant-event servers.
  const int32_t service = ClientInfo.ServiceType;
  const bool latinServices = service == kServiceIndia || service == kServiceBrazil || service == kServiceRussia ||
                             service == kServiceVietnam || service == kServiceChile || service == kServiceFrance;
  if (latinServices) ClientInfo.CharsetPrefixOption = ClientInfo.ServerType == kServerInstantEvent;
  else if (service == kServiceGermany || ClientInfo.ServerType == kServerInstantEvent) {
    ClientInfo.CharsetPrefixOption = true;
  }
  if (service == kServiceGermany) ClientInfo.UseInputLocaleCodePage = true;
  else if (latinServices) ClientInfo.UseInputLocaleCodePage = false;
  Hooks().selectLanguage(language, ClientInfo.CodePage);
}
