#include "core/config/clientinfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/config/clientinfodefaults.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/file/diskpath.h"
#include "core/file/file.h"
#include "core/file/filesystem.h"
#include "core/hooks/gamehooks.h"
#include "core/pack/resname.h"
#include "core/shell/errorbox.h"
#include "core/text/texttable.h"
#include "core/text/textutil.h"
#include "platform/files.h"
#include "resources/resourcecache.h"

ClientInfoData ClientInfo;

void ClientInfoData::Reset() {
  XMLDocument.FreeChildren();
  static_cast<ClientInfoValues&>(*this) = ClientInfoValues();
}

namespace {

// "유저인터페이스\" in CP949: the folder of the interface images.
constexpr const char* kInterfaceFolder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\";

struct Word {
  const char* word;
  int32_t value;
};

constexpr Word kServiceTypes[] = {
    {"korea", kServiceKorea},
    {"america", kServiceAmerica},
    {"japan", kServiceJapan},
    {"china", kServiceChina},
    {"taiwan", kServiceTaiwan},
    {"thai", kServiceThai},
    {"indonesia", kServiceIndonesia},
    {"philippine", kServicePhilippine},
    {"malaysia", kServiceMalaysia},
    {"singapore", kServiceSingapore},
    {"germany", kServiceGermany},
    {"india", kServiceIndia},
    {"brazil", kServiceBrazil},
    {"australia", kServiceAustralia},
    {"russia", kServiceRussia},
    {"vietnam", kServiceVietnam},
    {"chile", kServiceChile},
    {"france", kServiceFrance},
    {"uae", kServiceUae},
    {"eu", kServiceEu},
};

constexpr Word kServerTypes[] = {
    {"primary", kServerPrimary}, {"tessel", kServerTessel}, {"local", kServerLocal}, {"pk", kServerPk}};

template <size_t N>
bool LookUpWord(const Word (&words)[N], const std::string& text, int32_t& value) {
  for (const Word& w : words) {
    if (text == w.word) {
      value = w.value;
      return true;
    }
  }
  return false;
}

// Reads one word-valued setting: an unknown word or (on the first reading) a missing element is
// reported, and the value stays as it was.
template <size_t N>
void ReadWordSetting(CXmlNode* element, const char* name, const Word (&words)[N], int32_t& value,
                     const char* unknownText, const char* missingText) {
  if (CXmlNode* node = element->FindChild(name)) {
    if (!LookUpWord(words, node->GetText(), value)) ShowErrorBox(unknownText, MB_OK);
  } else if (!ClientInfo.SettingsParsedOnce) {
    ShowErrorBox(missingText, MB_OK);
  }
}

void ReadAccountList(CXmlNode* entry, const char* name, std::vector<int32_t>& ids) {
  ids.clear();
  CXmlNode* list = entry->FindChild(name);
  if (!list) return;
  for (CXmlNode* admin = list->FindChild("admin"); admin; admin = admin->FindNextSibling("admin")) {
    ids.push_back(std::atoi(admin->GetText().c_str()));
  }
  std::sort(ids.begin(), ids.end());
}

CXmlNode* NthChild(CXmlNode* parent, const char* name, int n) {
  if (!parent || n < 0) return nullptr;
  CXmlNode* node = parent->FindChild(name);
  for (int i = 0; node && i < n; ++i) node = node->FindNextSibling(name);
  return node;
}

// One server entry: its settings, address, port, version, language type and account lists.
void ReadEntry(CXmlNode* entry, bool readDomain) {
  ParseClientInfoSettings(entry);
  if (CXmlNode* n = entry->FindChild("address")) ClientInfo.ServerAddressText = n->GetText();
  if (CXmlNode* n = entry->FindChild("port")) ClientInfo.ServerPort = n->GetText();
  if (readDomain) {
    if (CXmlNode* n = entry->FindChild("domain")) ClientInfo.ServerDomain = n->GetText();
  }
  if (CXmlNode* n = entry->FindChild("version")) ClientInfo.ClientVersion = std::atoi(n->GetText().c_str());
  if (CXmlNode* n = entry->FindChild("langtype")) ClientInfo.ServiceType = std::atoi(n->GetText().c_str());
  if (CXmlNode* n = entry->FindChild("registrationweb")) ClientInfo.RegistrationWeb = n->GetText();
  ReadAccountList(entry, "aid", ClientInfo.AdminAccountIds);
  if (entry->FindChild("yellow")) ReadAccountList(entry, "yellow", ClientInfo.YellowAccountIds);
  else ClientInfo.YellowAccountIds = ClientInfo.AdminAccountIds;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

CXmlNode* GetClientInfoRoot() { return ClientInfo.XMLDocument.FindChild("clientinfo"); }

void ParseClientInfoSettings(CXmlNode* element) {
  if (!element) return;
  ReadWordSetting(element, "servicetype", kServiceTypes, ClientInfo.ServiceType, "ServiceType Error !!",
                  "No ServiceType !!");
  ReadWordSetting(element, "servertype", kServerTypes, ClientInfo.ServerType, "ServerType Error !!",
                  "No ServerType !!");
  if (element->FindChild("hideaccountlist")) ClientInfo.HideAccountList = true;
  if (element->FindChild("passwordencrypt")) ClientInfo.PasswordEncrypt = true;
  if (element->FindChild("passwordencrypt2")) {
    ClientInfo.PasswordEncrypt = true;
    ClientInfo.PasswordEncrypt2 = true;
  }
  if (element->FindChild("extendedslot")) ClientInfo.ExtendedSlot = true;
  if (element->FindChild("readfolder")) ClientInfo.ReadFolder = true;
  if (CXmlNode* loading = element->FindChild("loading")) {
    for (CXmlNode* image = loading->FindChild("image"); image; image = image->FindNextSibling("image")) {
      ClientInfo.LoadingScreens.push_back(kInterfaceFolder + image->GetText());
    }
  }
  // The first-stage login server, where a service's built-in one does not apply.
  if (CXmlNode* login = element->FindChild("loginserver")) {
    if (CXmlNode* n = login->FindChild("address")) ClientInfo.SecondServerAddress = n->GetText();
    if (CXmlNode* n = login->FindChild("port")) ClientInfo.SecondServerPort = std::atoi(n->GetText().c_str());
  }
  if (CXmlNode* home = element->FindChild("viewhomepage")) {
    std::snprintf(ClientInfo.HomePageAddress, sizeof(ClientInfo.HomePageAddress), "%s", home->GetText().c_str());
  }
  ClientInfo.SettingsParsedOnce = true;
}

void ReadConnectionEntry(int n) {
  CXmlNode* entry = NthChild(GetClientInfoRoot(), "connection", n);
  if (!entry) return;
  ReadEntry(entry, true);
  SetLanguageByServiceType();
}

void ReadConnectionList(int n, int m) {
  CXmlNode* connection = NthChild(GetClientInfoRoot(), "connection", n);
  if (!connection) return;
  CXmlNode* entry = connection;
  if (connection->FindChild("subconnection")) entry = NthChild(connection, "subconnection", m);
  if (entry) ReadEntry(entry, false);
  SetLanguageByServiceType();
}

void ReadEtcInfo() {
  if (CXmlNode* root = GetClientInfoRoot()) ParseClientInfoSettings(root);
  if (CFile::IsExist("etcinfo.txt")) {
    ClientInfo.LoadingScreens.clear();
    TextTableBuffers store;
    std::vector<char*> tokens;
    store.LoadTextTable(tokens, "etcinfo.txt", TokensOnly);
    // Every token is tried as a key, so a value that equals a key is taken as that key too.
    for (size_t i = 0; i < tokens.size(); ++i) {
      const char* key = tokens[i];
      if (std::strcmp(key, "loadingscreen") == 0 && i + 1 < tokens.size()) {
        int count = std::atoi(tokens[i + 1]);
        if (count > 0) SetLoadingScreenList(count);
      } else if (std::strcmp(key, "event") == 0 && i + 1 < tokens.size()) {
        if (std::atoi(tokens[i + 1]) > 0) OpenPackArchive("event.hvf");
      } else if (std::strcmp(key, "weather") == 0 && i + 2 < tokens.size()) {
        StrToLowerMbcs(tokens[i + 1]);
        StrToLowerMbcs(tokens[i + 2]);
        Hooks().addMapWeather(tokens[i + 1], tokens[i + 2]);
      }
    }
  }
  if (ClientInfo.LoadingScreens.empty()) SetLoadingScreenList(0);
}

namespace {

// The index n of a name "loading<n>.jpg" (any number of digits), or -1.
int LoadingScreenIndexOf(const std::string& fileName) {
  static const std::string kStem = "loading", kExtension = ".jpg";
  if (fileName.size() <= kStem.size() + kExtension.size()) return -1;
  const std::string lower = LowerAscii(fileName);
  if (lower.compare(0, kStem.size(), kStem) != 0 ||
      lower.compare(lower.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
    return -1;
  }
  const std::string digits = lower.substr(kStem.size(), lower.size() - kStem.size() - kExtension.size());
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::atoi(digits.c_str());
}

// The highest index of a loading screen that exists, in the archives or in the interface folder, or
// -1: a count past it would only look for files that are not there (a huge count in etcinfo.txt
// would hold start-up for ever).
int HighestLoadingScreenIndex() {
  const std::string folder = std::string("texture\\") + kInterfaceFolder;
  const CResName prefix(MakeDataPath(folder.c_str()));
  const size_t prefixLength = std::strlen(prefix.c_str());
  int highest = -1;
  InstanceCFileSystem()->ForEachPackEntryName([&](const char* name) {
    if (std::strncmp(name, prefix.c_str(), prefixLength) != 0) return;
    highest = std::max(highest, LoadingScreenIndexOf(name + prefixLength));
  });
  std::vector<plat::DirEntry> entries;
  plat::ListDirectory(DiskPathOf(MakeDataPath(folder.c_str())), entries);
  for (const plat::DirEntry& e : entries) {
    if (!e.isDirectory) highest = std::max(highest, LoadingScreenIndexOf(e.name));
  }
  return highest;
}

}  // namespace

void SetLoadingScreenList(int count) {
  if (count < 0) return;
  if (count == 0) {
    switch (ClientInfo.ServiceType) {
      case kServiceKorea: count = 7; break;
      case kServiceAmerica: count = 12; break;
      case kServiceChina: count = 4; break;
      case kServiceThai:
      case kServicePhilippine: count = 8; break;
      case kServiceIndonesia: count = 9; break;
      default: count = 1; break;
    }
  }
  count = std::min(count, HighestLoadingScreenIndex() + 1);
  for (int i = 0; i < count; ++i) {
    std::string name = FormatString("%sloading%02d.jpg", kInterfaceFolder, i);
    if (InstanceCResourceCache()->IsResExist(name)) ClientInfo.LoadingScreens.push_back(name);
  }
}

void ReadClientInfo(const char* fileName) {
  CFile file;
  if (file.Open(fileName, 0)) {
    const char* text = reinterpret_cast<const char*>(file.GetBuffer());
    ClientInfo.XMLDocument.Parse(text, text + file.GetSize());
  } else {
    ClientInfo.XMLDocument.FreeChildren();
  }
  file.Close();
  ReadEtcInfo();
  SetDefaultConnection();
  bool large = ClientInfo.ServiceType == kServiceKorea || ClientInfo.ServiceType == kServiceIndonesia;
  ClientInfo.NameDisplayFlags[0] = ClientInfo.NameDisplayFlags[1] = large;
  ClientInfo.NameFontHeight = large ? 13 : 12;
  std::time_t now = std::time(nullptr);
  std::tm local = {};
  localtime_r(&now, &local);
  ClientInfo.LoginBackgroundIndex = static_cast<uint8_t>(local.tm_sec & 3);
  ClientInfo.EulaFileName = clientdefaults::kEulaFileName;
  ClientInfo.ClientRegistryKey = clientdefaults::kClientRegistryKey;
  ClientInfo.WindowClassName = clientdefaults::kWindowClassName;
  const clientdefaults::Edition* edition = &clientdefaults::kPrimaryEdition;
  if (ClientInfo.ServerType == kServerTessel) edition = &clientdefaults::kTestServerEdition;
  else if (ClientInfo.ServerType == kServerLocal) edition = &clientdefaults::kLocalEdition;
  else if (std::strstr(StartupState.LaunchInfo.serviceWord, "Dev")) edition = &clientdefaults::kDevelopmentEdition;
  ClientInfo.LauncherExecutable = edition->launcher;
  ClientInfo.LauncherUpdateFile = edition->updateFile;
  ClientInfo.StartMessage = std::string("Please run ") + edition->launcher;
}

bool IsAdminAccountId(int32_t accountId) { return Contains(ClientInfo.AdminAccountIds, accountId); }
bool IsYellowAccountId(int32_t accountId) { return Contains(ClientInfo.YellowAccountIds, accountId); }
uint32_t GetSpecialNameColor(int32_t) { return 0; }

void SetNameDisplayFlags(bool first, bool second) {
  const int32_t service = ClientInfo.ServiceType;
  if (service == kServiceKorea || service == kServiceIndonesia || service == kServiceGermany ||
      service == kServiceBrazil) {
    ClientInfo.NameDisplayFlags[0] = first;
    ClientInfo.NameDisplayFlags[1] = second;
  }
}

const std::string& ReadEulaText() {
  if (!ClientInfo.EulaTextRead) {
    ClientInfo.EulaTextRead = true;
    CFile file;
    if (file.Open(ClientInfo.EulaFileName.c_str(), 0)) {
      ClientInfo.EulaText.assign(reinterpret_cast<const char*>(file.GetBuffer()), file.GetSize());
    } else {
      ClientInfo.EulaText = clientdefaults::kNoEulaText;
    }
  }
  return ClientInfo.EulaText;
}
