#pragma once
// A worker of the background work: takes items from the request queue, runs them and hands the
// finished ones to the response queue, until its own message queue brings the stop message.
#include <cstdint>

#include "core/syslib/nasyncworkqueue.h"
#include "core/syslib/nasyncworkrota.h"
#include "core/syslib/nmessagequeue.h"
#include "core/syslib/nobject.h"
#include "core/syslib/nthread.h"

class NAsyncWorkThread : public NObject, public NInter, public NThread {
 public:
  static constexpr uint32_t kStopMessage = 0x50000;

  // Registers itself in NMessageMgr, which must exist; IsRegistered tells. With a rota, the worker
  // is its number there.
  NAsyncWorkThread(NAsyncWorkRequestQueue* requests, NAsyncWorkResponseQueue* responses, NAsyncWorkRota* rota = nullptr,
                   uint32_t number = 0);
  ~NAsyncWorkThread() override;

  void PostMessage(uint32_t code, uint32_t first, uint32_t second) override;
  int32_t Run() override;
  void Stop() override;

  bool IsRegistered() const { return m_registered; }

 private:
  // Runs the item taken and the ones after it, until none is at hand, a message waits or a worker
  // before this one keeps finishing items.
  void RunFrom(NAsyncWorkPtr work);

  bool m_registered = false;
  NMessageQueue m_messages;
  NAsyncWorkRequestQueue* m_requests;    // not owned
  NAsyncWorkResponseQueue* m_responses;  // not owned
  NAsyncWorkRota* m_rota;                // not owned
  uint32_t m_number;
};
