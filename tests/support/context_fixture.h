#pragma once
// A client context of the test's own: the process-wide one is dropped on entry, so the next use
// builds it afresh, and dropped again on exit.
#include "context/clientcontext.h"

namespace kestest {

class ScopedClientContext {
 public:
  ScopedClientContext() { CClientContext::DestroyInstance(); }
  ~ScopedClientContext() { CClientContext::DestroyInstance(); }
  ScopedClientContext(const ScopedClientContext&) = delete;
  ScopedClientContext& operator=(const ScopedClientContext&) = delete;

  CClientContext& operator*() const { return *InstanceCClientContext(); }
  CClientContext* operator->() const { return InstanceCClientContext(); }
};

}  // namespace kestest
