#include "core/syslib/nasyncworkthread.h"

#include "core/syslib/nmessagemgr.h"

NAsyncWorkThread::NAsyncWorkThread(NAsyncWorkRequestQueue* requests, NAsyncWorkResponseQueue* responses)
    : NThread("AsyncWorkThread"), m_requests(requests), m_responses(responses) {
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
  NAsyncWorkPtr work;
  for (;;) {
    int index = NSemaphore::WaitAny({&m_messages.GetSemaphore(), &m_requests->GetSemaphore()});
    if (index == 0) {
      NMessageQueue::TakeResult taken = m_messages.Take();
      if (taken.taken && taken.message.code == kStopMessage) return 0;
      continue;
    }
    work = m_requests->Take();
    while (work) {
      NAsyncWorkKey key = work->GetKey();
      if (work->Execute()) {
        m_requests->Push(work);
      } else {
        m_responses->Push(work);
      }
      // A message waiting goes first: the key is released and the worker waits. With another
      // wake-up at hand the key is released and the next item taken under one lock; without one,
      // the worker takes the wake-up its own release gives back, if one was deferred: items of one
      // key then run on one worker one after another, not handed to and fro between the workers.
      if (m_messages.GetSemaphore().GetCount() != 0) {
        m_requests->Release(key);
      } else if (m_requests->GetSemaphore().TryAcquire()) {
        work = m_requests->ReleaseAndTake(key);
      } else {
        work = m_requests->ReleaseAndTakeDeferred(key);
      }
    }
  }
}
