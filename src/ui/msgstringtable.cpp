#include "ui/msgstringtable.h"

#include <cstdio>
#include <map>
#include <string>

namespace {
std::map<int, std::string> g_replaced;
}  // namespace

void SetMsgStringForTest(int id, const char* text) {
  if (text) g_replaced[id] = text;
  else g_replaced.erase(id);
}

const char* GetMsgString(int id) {
  auto it = g_replaced.find(id);
  if (it != g_replaced.end()) return it->second.c_str();
  thread_local char text[32];
  std::snprintf(text, sizeof(text), "NO MSG : %d", id);
  return text;
}

void LoadMsgStringTable() {}

char* ScrambleName(char* name) { return name; }
