#pragma once
// The help tips of the tip box, defined by the script "System/tipbox.lua" (or its compiled form
// "System/tipbox.lub").
//
// The script is run and its main asked; the tip functions and records are missing until the tip
// box window is built.
#include <cstdint>

#include "core/syslib/singleton.h"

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

 private:
  int32_t m_selectedTip = 0;
};

inline CTipBoxMgr* InstanceCTipBoxMgr() { return CTipBoxMgr::GetInstance(); }
