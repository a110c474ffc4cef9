// The canned sequences of special states: a pair sequence climbs through the frames of one action,
// a five-step sequence shows five (action, frame) pairs; both step every m_scriptTicksPerStep
// updates and, when timed, end at their end time.
#include <algorithm>

#include "actors/actortime.h"
#include "actors/renderobject.h"

void CRenderObject::StartSequenceClock(int timed, uint32_t duration, int loop) {
  m_scriptTimed = timed;
  m_scriptEndTime = timed ? ActorNow() + duration : 0;
  m_scriptLoop = loop;
  m_scriptHold = 0;
  m_scriptTick = 0;
}

void CRenderObject::StartPairSequence(int action, int firstFrame, int lastFrame, int finalAction, int finalFrame,
                                      int timed, uint32_t duration, int loop) {
  m_scriptAction = static_cast<uint8_t>(action);
  m_scriptStep = static_cast<uint8_t>(firstFrame);
  m_scriptMotion = static_cast<uint8_t>(firstFrame);
  m_scriptLast = static_cast<uint8_t>(lastFrame);
  m_scriptFinalAction = static_cast<uint8_t>(finalAction);
  m_scriptFinalMotion = static_cast<uint8_t>(finalFrame);
  StartSequenceClock(timed, duration, loop);
  m_scriptFiveActive = 0;
  m_scriptPairActive = 1;
}

void CRenderObject::StartFiveStepSequence(const uint8_t (&actions)[5], const uint8_t (&frames)[5], int timed,
                                          uint32_t duration, int loop) {
  std::copy(std::begin(actions), std::end(actions), m_scriptStepActions);
  std::copy(std::begin(frames), std::end(frames), m_scriptStepMotions);
  m_scriptStep = 0;
  m_scriptLast = 4;
  StartSequenceClock(timed, duration, loop);
  m_scriptPairActive = 0;
  m_scriptFiveActive = 1;
}

void CRenderObject::EndSequence() {
  m_scriptPairActive = m_scriptFiveActive = 0;
  m_motionType = 1;
  m_isMotionFinished = 1;
}

void CRenderObject::AdvancePairSequence() {
  if (m_scriptHold) return;
  // With final action 0 a looping sequence steps back once to its first frame after each pass; the
  // final-frame byte is the flag of that step.
  if (m_scriptLoop && m_scriptFinalAction == 0 && m_scriptFinalMotion == 0xFF) {
    m_scriptMotion = m_scriptStep;
    m_scriptFinalMotion = 0;
    return;
  }
  if (m_scriptMotion + 1 <= m_scriptLast) {
    ++m_scriptMotion;
  } else if (!m_scriptLoop) {
    m_scriptHold = 1;
  } else if (m_scriptFinalAction == 0) {
    m_scriptMotion = static_cast<uint8_t>(m_scriptStep + 1);
    m_scriptFinalMotion = 0xFF;
  } else {
    m_scriptMotion = m_scriptStep;
  }
}

void CRenderObject::AdvanceFiveStepSequence() {
  if (m_scriptHold) return;
  if (m_scriptStep < 4) {
    ++m_scriptStep;
  } else if (m_scriptLoop) {
    m_scriptStep = 0;
  } else {
    m_scriptHold = 1;
  }
}

bool CRenderObject::ProcessSequence() {
  if (!m_scriptPairActive && !m_scriptFiveActive) return false;
  ++m_scriptTick;
  if (m_scriptTimed) {
    if (m_scriptEndTime && static_cast<int32_t>(ActorNow() - m_scriptEndTime) >= 0) {
      EndSequence();
      return true;
    }
    if (m_scriptTicksPerStep && m_scriptTick % m_scriptTicksPerStep == 0) {
      if (m_scriptPairActive) {
        AdvancePairSequence();
      } else {
        AdvanceFiveStepSequence();
      }
    }
  }
  const int direction = m_curAction - m_baseAction;
  if (m_scriptPairActive) {
    const bool held = m_scriptHold != 0;
    m_curAction = (held ? m_scriptFinalAction : m_scriptAction) + direction;
    m_curMotion = held ? m_scriptFinalMotion : m_scriptMotion;
  } else {
    m_curAction = m_scriptStepActions[m_scriptStep] + direction;
    m_curMotion = m_scriptStepMotions[m_scriptStep];
  }
  if (m_scriptHold && m_scriptEndTime == 0) {
    // Holding without an end time ends the mode; the held frame stays.
    m_scriptPairActive = m_scriptFiveActive = 0;
    m_motionType = 1;
  }
  return true;
}
