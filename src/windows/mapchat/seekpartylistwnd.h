#pragma once
// The recruitment list window (window 169): the list's own level, map-code and job filters and its
// alarm box, which the recruitment store asks about a new advertisement while the window is open.
#include <cstdint>

#include "data/seekpartyinfo.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UISeekPartyListWnd : public UIFrameWnd, public SeekPartyListView {
 public:
  static constexpr int kWindowId = kWindowIdSeekPartyList;

  bool MatchesFilters(const SeekPartyEntry& entry) const override {
    return SeekPartyFiltersPass(entry, m_levelFilter, m_mapFilter, m_jobFilter);
  }
  // Only while the alarm box is checked.
  void PlayAlarm() override {
    if (m_alarmChecked) PlaySeekPartyAlarm();
  }

  int16_t m_levelFilter = 0;
  int16_t m_mapFilter = 0;
  int16_t m_jobFilter = 0;
  uint8_t m_alarmChecked = 0;
};
