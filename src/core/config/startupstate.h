#pragma once
// The state that start-up writes and the rest of the client reads.
#include <cstdint>

#include "core/config/cipherkeysettings.h"

struct LaunchInfoData {
  uint8_t hasToken = 0;        // 1 when a "-t:" argument was taken
  char token[500] = {};        // login token, at most 499 characters
  char accountName[24] = {};   // at most 23 characters
  char serviceWord[24] = {};   // at most 23 characters; also set by the edition switch
};

struct SetupSettingsData {
  uint32_t isVoodoo = 0;
  uint32_t showTipsAtStartup = 1;
  uint32_t trilinearFilter = 0;
  char deviceName[40] = {};
  uint8_t guidDevice[16] = {};
  uint8_t guidDriver[16] = {};
  uint32_t soundMode = 0;
  uint32_t speakerType = 0;
  uint32_t digitalRateType = 0;
  uint32_t digitalBitsType = 0;
  uint32_t numSampleType = 2;
  char providerName[1024] = {};
};

// What start-up decides from the command line, the launcher and the setup tool's values.
struct StartupStateData {
  bool ReplayMode = false;
  LaunchInfoData LaunchInfo;
  bool PcFlag = false;
  bool AccountFileGiven = false;
  int32_t LoginStartState = 0;
  bool RestartAfterExit = false;
  uint32_t TimerPeriod = 0;
  SetupSettingsData SetupSettings;
  // The client-information file name ("clientinfo.xml" unless "/account:" names another).
  char ClientInfoFileName[64] = "clientinfo.xml";
  // The key material of the login ciphers: the defaults until LoadCipherKeys reads the settings.
  CipherKeySettings CipherKeys = kDefaultCipherKeys;

  // Back to the state before start-up.
  void Reset() { *this = StartupStateData(); }
};
extern StartupStateData StartupState;
