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
}

void CEffectMgr::Render() {
  for (auto& [masterId, list] : m_masterLists) {
    for (size_t i = 0; i < list.size(); ++i) {
      CEffect* effect = list[i];
      if (!m_queued.count(effect)) effect->RenderIfVisible();
    }
  }
}
