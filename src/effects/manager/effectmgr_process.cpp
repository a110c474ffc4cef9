// The effects' logic tick and their frame's drawing.
#include "effects/manager/effectmgr.h"

void CEffectMgr::Process() {
  m_processing = true;
  // Lists are walked by index and re-read at every step: an effect's update may create effects
  // (stepped in the same pass when they join this list) or delete some (skipped, taken off after).
  for (auto& [masterId, list] : m_masterLists) {
    for (size_t i = 0; i < list.size(); ++i) {
      CEffect* effect = list[i];
      if (!m_queued.count(effect)) effect->CheckAlive();
    }
    for (size_t i = 0; i < list.size(); ++i) {
      CEffect* effect = list[i];
      if (!m_queued.count(effect)) effect->Step(masterId);
    }
    SweepQueued(list);
  }
  if (m_sweepAfterProcess) {
    for (auto& [masterId, list] : m_masterLists) SweepQueued(list);
    m_sweepAfterProcess = false;
  }
  m_processing = false;
  if (m_clearAfterProcess) {
    m_clearAfterProcess = false;
    ClearAll();
  }
}

void CEffectMgr::Render() {
  // A draw that deletes an effect must not move the rest of the list under the walk either.
  m_rendering = true;
  for (auto& [masterId, list] : m_masterLists) {
    for (size_t i = 0; i < list.size(); ++i) {
      CEffect* effect = list[i];
      if (!m_queued.count(effect)) effect->RenderIfVisible();
    }
  }
  m_rendering = false;
  if (m_sweepAfterProcess && !m_processing) {
    for (auto& [masterId, list] : m_masterLists) SweepQueued(list);
    m_sweepAfterProcess = false;
  }
}
