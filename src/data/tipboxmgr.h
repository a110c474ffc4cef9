#pragma once
// The help tips of the tip box, defined by the script "System/tipbox.lua" (or its compiled form
// "System/tipbox.lub").
//
// The script is run and its main asked; the tip functions and records are missing until the tip
// box window is built. The tip files (the tips of the day and the guild tips) are kept here too,
// read on first use.
#include <cstdint>

#include "core/syslib/singleton.h"
#include "data/tipfiles.h"

class CTipBoxMgr : public CSingleton<CTipBoxMgr> {
 public:
  static constexpr const char* kSourceName = "System/tipbox.lua";
  static constexpr const char* kCompiledName = "System/tipbox.lub";

  // True when the script ran and its main answered true; a failure is shown in a box captioned
  // "TipBox".
  bool Load();

  // The tip that the tip box window shows on its show command (a tip link selects it).
  void SelectTip(int32_t tip) { m_selectedTip = tip; }
  int32_t GetSelectedTip() const { return m_selectedTip; }

  TipFileData& TipsOfTheDay() { return m_tipOfTheDay; }
  TipFileData& GuildTips() { return m_guildTips; }
  void SleepMicroseconds(int32_t microseconds) { m_sleeper.SleepMicroseconds(microseconds); }

 private:
  int32_t m_selectedTip = 0;
  TipFileData m_tipOfTheDay{TipFileData::Kind::TipOfTheDay};
  TipFileData m_guildTips{TipFileData::Kind::GuildTips};
  MicroSleeper m_sleeper;
};

inline CTipBoxMgr* InstanceCTipBoxMgr() { return CTipBoxMgr::GetInstance(); }
