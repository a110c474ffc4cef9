#include "ui/msgstringtable.h"

#include <cstdio>

const char* GetMsgString(int id) {
  thread_local char text[32];
  std::snprintf(text, sizeof(text), "NO MSG : %d", id);
  return text;
}
