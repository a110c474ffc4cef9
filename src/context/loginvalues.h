#pragma once
// What the login road leaves in the client context for the game: the account's login values, the
// chosen server and character, the map server and map, and the small lists and counts that the
// login replies write and the login-screen windows and the game mode read.
#include <cstdint>
#include <string>

#include "context/loginrecords.h"
#include "network/connection.h"

struct LoginContextValues {
  // Account, from the acceptance.
  uint32_t loginId1 = 0;
  uint32_t loginId2 = 0;
  uint8_t accountSexRaw = 0;  // the acceptance's value as sent
  uint8_t accountSex = 0;     // 0 or 1, for records that say 99
  uint32_t acceptValue16 = 0;
  char lastLoginText[27] = {};
  uint8_t webValue[16] = {};  // 0xAC4's bytes for the web-service requests
  uint8_t webFlag = 0;
  char accountName[24] = {};  // the typed account name, at most 23 characters
  uint32_t loginTime = 0;     // timeGetTime of the acceptance

  // Character.
  uint32_t charId = 0;
  CharacterRecord newCharacter;  // filled by the creation window, overwritten by reply 0x6D
  CharacterRecord selected;      // the record of the selected slot as message 10009 took it
  int32_t charCount = 0;
  uint8_t selectedSlot = 0;      // written by the selection window
  int32_t specialListCount = 0;  // records of reply 0x28B, for the special-server list window

  // Servers and map.
  char serverName[21] = {};
  char serverName2[21] = {};
  ServerAddress charServer;
  uint32_t charServerRaw = 0;  // the entry's four address bytes as sent
  int32_t charServerValue = 0;
  ServerAddress mapServer;
  char mapName[17] = {};  // without extension
  uint8_t mapServerByte = 0;
  uint32_t serverTime = 0;
  int32_t playerX = 0;
  int32_t playerY = 0;
  int32_t playerDir = 0;
  int32_t noticeValue = 0;

  // Lists and counts of the character server.
  RestrictedCharacter restricted[loginrec::kMaxCharacters];
  int32_t restrictedCount = 0;
  uint32_t secondPasswordSeed = 0;
  uint32_t secondPasswordAccount = 0;
  int32_t secondPasswordState = 0;     // 0 none, 1 to 5
  uint8_t secondPasswordEditMode = 0;  // read by the second-password windows
  uint32_t pendingRenameId = 0;
  char pendingRenameName[25] = {};
  int32_t normalSlots = 0;
  int32_t premiumSlots = 0;
  int32_t billingSlots = 0;
  int32_t creatableSlots = 0;
  int32_t openSlots = 0;

  // Settings the account server may send in any state.
  int32_t overweightPercent = 0;
  int32_t extraInventorySlots = 0;

  // 1 once the login window was shown in this run.
  uint8_t loginWindowShown = 0;

  // The road between one login mode and the next.
  // While set, the next 4 bytes from the character server are the account id without a header.
  bool expectRawAccountId = false;
  // Wrong passwords in a row; the account acceptance clears it.
  int32_t wrongPasswordCount = 0;
  // The connection entry chosen in the group list.
  int32_t selectedConnection = 0;
  // Set once a login mode has been entered in this run.
  bool loginModeEntered = false;

  void Reset() { *this = LoginContextValues(); }
};

// The context's m_login, null before the context is made (contextaccess.cpp).
LoginContextValues* ContextLogin();
