#pragma once
// The help tips of the tip box, defined by the script "System/tipbox.lua" (or its compiled form
// "System/tipbox.lub").
//
// The script is run and its main asked; the tip functions and records are missing until the tip
// box window is built.
#include "core/syslib/singleton.h"

class CTipBoxMgr : public CSingleton<CTipBoxMgr> {
 public:
  static constexpr const char* kSourceName = "System/tipbox.lua";
  static constexpr const char* kCompiledName = "System/tipbox.lub";

  // True when the script ran and its main answered true; a failure is shown in a box captioned
  // "TipBox".
  bool Load();
};

inline CTipBoxMgr* InstanceCTipBoxMgr() { return CTipBoxMgr::GetInstance(); }
