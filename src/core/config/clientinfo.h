#pragma once
// Client configuration: the client-information XML ("clientinfo.xml" or the "/account:" file),
// "etcinfo.txt" and the built-in defaults per service (region) type, read into the process's
// ClientInfo at start-up; a connection entry is read again whenever the login mode picks a server.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/clientinfodefaults.h"
#include "core/text/xmlnode.h"

// The settings of the client configuration at their built-in values.
struct ClientInfoValues {
  int32_t ServiceType = 0;  // region: the "servicetype" word or a connection's "langtype"
  int32_t ServerType = 0;   // "servertype": primary 0, tessel 1, local 2, pk 5
  bool HideAccountList = false;
  bool PasswordEncrypt = false;
  bool PasswordEncrypt2 = false;
  bool ExtendedSlot = false;
  bool ReadFolder = false;                  // loose files are read before the archives
  std::vector<std::string> LoadingScreens;  // CP949 image names under the interface folder
  char HomePageAddress[256] = {};
  // The chosen connection entry's "address" (named apart from the connection's ServerAddress type).
  std::string ServerAddressText;
  std::string ServerPort;
  std::string ServerDomain;
  std::string RegistrationWeb;
  int32_t ClientVersion = 0;
  std::vector<int32_t> AdminAccountIds;   // sorted
  std::vector<int32_t> YellowAccountIds;  // sorted
  std::string SecondServerAddress;
  int32_t SecondServerPort = 0;
  std::string EulaFileName = clientdefaults::kEulaFileName;
  std::string ClientRegistryKey = clientdefaults::kClientRegistryKey;
  std::string WindowClassName = clientdefaults::kWindowClassName;
  std::string LauncherExecutable = clientdefaults::kPrimaryEdition.launcher;
  std::string LauncherUpdateFile = clientdefaults::kPrimaryEdition.updateFile;
  std::string StartMessage = std::string("Please run ") + clientdefaults::kPrimaryEdition.launcher;
  uint8_t LoginBackgroundIndex = 0;
  bool NameDisplayFlags[2] = {};
  int32_t NameFontHeight = 12;
  int32_t LanguageId = 0;
  int32_t CodePage = 0;
  bool UseInputLocaleCodePage = false;
  // The charset-prefix option: "|xx" prefixes in texts are honoured only while it is on. Off at
  // start; the language choice sets it by service and server type, the login mode turns it off
  // while it runs.
  bool CharsetPrefixOption = false;
  bool SettingsParsedOnce = false;
  // The licence text once ReadEulaText has read it.
  bool EulaTextRead = false;
  std::string EulaText;
};

// The client configuration of the process.
struct ClientInfoData : ClientInfoValues {
  // The parsed client-information document.
  CXmlNode XMLDocument{"XMLDocument"};

  // Back to the state before anything was read.
  void Reset();
};
extern ClientInfoData ClientInfo;

// Reads the client-information file, "etcinfo.txt" and the defaults, in that order.
void ReadClientInfo(const char* fileName);
// The "clientinfo" element, or null.
CXmlNode* GetClientInfoRoot();
void ParseClientInfoSettings(CXmlNode* element);
// The n-th "connection" of "clientinfo" (from 0).
void ReadConnectionEntry(int n);
// The m-th "subconnection" of the n-th connection, or the connection itself when it has none.
void ReadConnectionList(int n, int m);
void SetDefaultConnection();
void ReadEtcInfo();
void SetLoadingScreenList(int count);
void SetLanguageByServiceType();
bool IsAdminAccountId(int32_t accountId);
bool IsYellowAccountId(int32_t accountId);
uint32_t GetSpecialNameColor(int32_t accountId);
void SetNameDisplayFlags(bool first, bool second);
// The licence text, read once.
const std::string& ReadEulaText();
