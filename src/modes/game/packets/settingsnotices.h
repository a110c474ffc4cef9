#pragma once
// What the settings and notice packets keep between packets: the navigation window's pending
// request, the window that asked for an airship (the answer goes to it) and the partner's name the
// skill call-outs print.
#include <string>

// One for the process: the navigation window outlives a map.
struct SettingsNoticeState {
  bool navigationRequested = false;
  int airshipRequesterId = 0;  // the window id of the airship request; 0 for none
  void Reset() { *this = SettingsNoticeState(); }
};
extern SettingsNoticeState SettingsNotices;

// The game mode's part (GameModePart): the name 0x01E6 gave.
struct PartnerNamePart {
  std::string name;
  void Reset() { *this = PartnerNamePart(); }
};
