#pragma once
// The script-fed managers that load their tables as they are created: CreateInstance makes the
// instance and runs its LoadFile, and keeps it only when that succeeds.
#include "core/syslib/singleton.h"

template <class T>
class CLoadedSingleton : public CSingleton<T> {
 public:
  static bool CreateInstance() {
    if (!CSingleton<T>::CreateInstance()) return false;
    if (CSingleton<T>::GetInstance()->LoadFile()) return true;
    CSingleton<T>::DestroyInstance();
    return false;
  }
};
