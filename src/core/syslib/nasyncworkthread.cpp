#include "core/syslib/nasyncworkthread.h"

#include "core/syslib/nmessagemgr.h"

NAsyncWorkThread::NAsyncWorkThread(NAsyncWorkRequestQueue* requests, NAsyncWorkResponseQueue* responses,
                                   NAsyncWorkRota* rota, uint32_t number)
    : NThread("AsyncWorkThread"), m_requests(requests), m_responses(responses), m_rota(rota), m_number(number) {
  if (NMessageMgr* messages = InstanceNMessageMgr()) {
    messages->Register(GetObjectNumber(), this);
    m_registered = true;
  }
}

NAsyncWorkThread::~NAsyncWorkThread() {
  // The owner joins first; joining here as well keeps Stop reachable if it did not.
  Join();
  if (m_registered) {
    if (NMessageMgr* messages = InstanceNMessageMgr()) messages->Unregister(GetObjectNumber(), this);
  }
}

void NAsyncWorkThread::PostMessage(uint32_t code, uint32_t first, uint32_t second) {
  m_messages.Post(code, first, second);
}

void NAsyncWorkThread::Stop() { m_messages.Post(kStopMessage, 0, 0); }

int32_t NAsyncWorkThread::Run() {
  for (;;) {
    if (m_rota) m_rota->StandBackWhileAheadKeepsUp(m_number, m_messages.GetSemaphore());
    int index = NSemaphore::WaitAny({&m_messages.GetSemaphore(), &m_requests->GetSemaphore()});
    if (index == 0) {
      NMessageQueue::TakeResult taken = m_messages.Take();
      if (taken.taken && taken.message.code == kStopMessage) return 0;
      continue;
    }
    if (m_rota) m_rota->SetRunning(m_number, true);
    RunFrom(m_requests->Take());
    if (m_rota) m_rota->SetRunning(m_number, false);
  }
}

void NAsyncWorkThread::RunFrom(NAsyncWorkPtr work) {
  const uint64_t aheadBefore = m_rota ? m_rota->FinishedAhead(m_number) : 0;
  while (work) {
    NAsyncWorkKey key = work->GetKey();
    if (work->Execute()) {
      m_requests->Push(work);
    } else {
      m_responses->Push(work);
    }
    if (m_rota) m_rota->CountFinished(m_number);
    // A message waiting goes first, and a worker before this one that keeps finishing items takes
    // the rest: the key is released and the worker waits. With another wake-up at hand the key is
    // released and the next item taken under one lock; without one, the worker takes the wake-up
    // its own release gives back, if one was deferred: items of one key then run on one worker
    // one after another, not handed to and fro between the workers.
    const bool aheadKeepsUp = m_rota && m_rota->FinishedAhead(m_number) != aheadBefore;
    if (m_messages.GetSemaphore().GetCount() != 0 || aheadKeepsUp) {
      m_requests->Release(key);
      return;
    }
    if (m_requests->GetSemaphore().TryAcquire()) {
      work = m_requests->ReleaseAndTake(key);
    } else {
      work = m_requests->ReleaseAndTakeDeferred(key);
    }
  }
}
