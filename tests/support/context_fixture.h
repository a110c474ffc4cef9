#pragma once
// A client context of the test's own: the process-wide one is ended on entry and a fresh one made
// (with the managers its construction makes), which is ended again on exit.
#include <lua.hpp>

#include <memory>

#include "context/clientcontext.h"

namespace kestest {

class ScopedClientContext {
 public:
  ScopedClientContext() {
    CClientContext::DestroyInstance();
    CClientContext::CreateInstance();
  }
  ~ScopedClientContext() { CClientContext::DestroyInstance(); }
  ScopedClientContext(const ScopedClientContext&) = delete;
  ScopedClientContext& operator=(const ScopedClientContext&) = delete;

  CClientContext& operator*() const { return *InstanceCClientContext(); }
  CClientContext* operator->() const { return InstanceCClientContext(); }
};

// Gives the context a Lua state that has run the source, in place of the data scripts. False when
// the state cannot be made or the source does not run.
inline bool UseContextScript(CClientContext& context, const char* source) {
  auto bridge = std::make_unique<CLuaBridge>();
  if (!bridge->Open() || luaL_dostring(bridge->GetState(), source) != 0) return false;
  context.m_luaBridge = std::move(bridge);
  return true;
}

// What the demo's data scripts give the web services: the table reader and the post service's
// addresses, without which the managers are not made.
inline constexpr const char* kServiceUrlScript =
    "function GetTableStringValueForC(t, k) local v = _G[t]\n"
    "  if type(v) == 'table' and type(v[k]) == 'string' then return v[k] end return nil end\n"
    "TwitterDataUrl = {Upload = 'http://127.0.0.1:3000/sns/upload', Auth = 'http://127.0.0.1:3000/sns/auth'}\n";

inline bool UseServiceUrlScript(CClientContext& context) { return UseContextScript(context, kServiceUrlScript); }

}  // namespace kestest
