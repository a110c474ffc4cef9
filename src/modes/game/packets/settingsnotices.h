#pragma once
// What the settings and notice packets keep between packets: the navigation window's pending
// request and the partner's name the skill call-outs print.
#include <string>

// One for the process: the navigation window outlives a map.
struct SettingsNoticeState {
  bool navigationRequested = false;
  void Reset() { *this = SettingsNoticeState(); }
};
extern SettingsNoticeState SettingsNotices;

// The game mode's part (GameModePart): the name 0x01E6 gave.
struct PartnerNamePart {
  std::string name;
  void Reset() { *this = PartnerNamePart(); }
};
