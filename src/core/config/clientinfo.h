#pragma once
// Client configuration: the client-information XML ("clientinfo.xml" or the "/account:" file),
// "etcinfo.txt" and the built-in defaults per service (region) type, read into process-wide
// settings at start-up; a connection entry is read again whenever the login mode picks a server.
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/xmlnode.h"

// The parsed client-information document.
extern CXmlNode XMLDocument;

extern int32_t ServiceType;  // region: the "servicetype" word or a connection's "langtype"
extern int32_t ServerType;   // "servertype": primary 0, tessel 1, local 2, pk 5
extern bool HideAccountList;
extern bool PasswordEncrypt;
extern bool PasswordEncrypt2;
extern bool ExtendedSlot;
extern bool ReadFolder;  // loose files are read before the archives
extern std::vector<std::string> LoadingScreens;  // CP949 image names under the interface folder
extern char HomePageAddress[256];
// The chosen connection entry's "address" (named apart from the connection's ServerAddress type).
extern std::string ServerAddressText;
extern std::string ServerPort;
extern std::string ServerDomain;
extern std::string RegistrationWeb;
extern int32_t ClientVersion;
extern std::vector<int32_t> AdminAccountIds;   // sorted
extern std::vector<int32_t> YellowAccountIds;  // sorted
extern std::string SecondServerAddress;
extern int32_t SecondServerPort;
extern std::string EulaFileName;
extern std::string ClientRegistryKey;
extern std::string WindowClassName;
extern std::string LauncherExecutable;
extern std::string LauncherUpdateFile;
extern std::string StartMessage;
extern uint8_t LoginBackgroundIndex;
extern bool NameDisplayFlags[2];
extern int32_t NameFontHeight;
extern int32_t LanguageId;
extern int32_t CodePage;
extern bool UseInputLocaleCodePage;
extern bool SettingsParsedOnce;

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
