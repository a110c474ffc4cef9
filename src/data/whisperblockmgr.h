#pragma once
// The whisper block list. Not built yet: it blocks nobody.
#include "core/syslib/singleton.h"

class CWhisperBlockMgr : public CSingleton<CWhisperBlockMgr> {};

inline CWhisperBlockMgr* InstanceCWhisperBlockMgr() { return CWhisperBlockMgr::GetInstance(); }
