#include "core/config/startupstate.h"

bool ReplayMode = false;
LaunchInfoData LaunchInfo;
bool PcFlag = false;
bool AccountFileGiven = false;
int32_t LoginStartState = 0;
bool RestartAfterExit = false;
uint32_t TimerPeriod = 0;
SetupSettingsData SetupSettings;
char ClientInfoFileName[64] = "clientinfo.xml";
