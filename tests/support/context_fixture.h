#pragma once
// A client context of the test's own: the process-wide one is ended on entry and a fresh one made
// (with the managers its construction makes), which is ended again on exit.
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

}  // namespace kestest
