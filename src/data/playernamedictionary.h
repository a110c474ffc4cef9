#pragma once
// Player names by character id. Minimal form: holds nothing.
#include "core/singleton.h"

class CPlayerNameDictionary : public CSingleton<CPlayerNameDictionary> {};

inline CPlayerNameDictionary* InstanceCPlayerNameDictionary() { return CPlayerNameDictionary::GetInstance(); }
