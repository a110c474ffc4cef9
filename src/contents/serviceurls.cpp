#include "contents/serviceurls.h"

#include "context/clientcontext.h"
#include "core/lua/luabridge.h"

namespace serviceurls {

bool Read(CLuaBridge* bridge, const char* table, const char* key, std::string& url) {
  const char* text = nullptr;
  if (!bridge || !CallLuaFunction(bridge, "GetTableStringValueForC", "ss>s", table, key, &text) || !text) {
    return false;
  }
  url = text;
  return true;
}

CLuaBridge* MainScripts() {
  CClientContext* context = InstanceCClientContext();
  return context ? context->m_luaBridge.get() : nullptr;
}

}  // namespace serviceurls
