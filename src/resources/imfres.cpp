#include "resources/imfres.h"

#include <cstring>

#include "core/file/file.h"
#include "core/lebytes.h"

bool CImfRes::Load(const char* path) {
  if (!path) return false;
  CFile file;
  if (!file.Open(path, 0)) return false;
  bool ok = Parse(file.GetBuffer(), file.GetSize());
  file.Close();
  return ok;
}

void CImfRes::Clear() {
  m_layers.clear();
  std::memset(m_actionCount, 0, sizeof(m_actionCount));
  std::memset(m_motionCount, 0, sizeof(m_motionCount));
}

bool CImfRes::Parse(const uint8_t* data, uint32_t size) {
  Clear();
  LEReader in(data, size);
  float version = 0;
  int32_t lastLayer = 0;
  if (!in.F32(version) || !(version >= kMinVersion)) return false;
  bool ok = in.Take(4) && in.I32(lastLayer) && lastLayer < kMaxLayers;
  for (int32_t layer = 0; ok && layer <= lastLayer; ++layer) {
    int32_t actions = 0;
    if (!in.I32(actions) || actions < 0 || actions > kMaxActions) {
      ok = false;
      break;
    }
    m_actionCount[layer] = actions;
    std::vector<Action> table(actions);
    for (int32_t a = 0; ok && a < actions; ++a) {
      int32_t motions = 0;
      // Each motion is three 32-bit values: the count must fit the bytes that are left.
      if (!in.I32(motions) || motions < 0 || uint64_t(motions) * 12 > in.Remaining()) {
        ok = false;
        break;
      }
      m_motionCount[layer][a] = motions;
      Action& action = table[a];
      action.priority.resize(motions);
      action.x.resize(motions);
      action.y.resize(motions);
      for (int32_t m = 0; ok && m < motions; ++m) {
        ok = in.I32(action.priority[m]) && in.I32(action.x[m]) && in.I32(action.y[m]);
      }
    }
    m_layers.push_back(std::move(table));
  }
  if (!ok) Clear();
  return ok;
}

const CImfRes::Action* CImfRes::FindAction(int layer, int action, int motion) const {
  if (layer < 0 || layer >= static_cast<int>(m_layers.size()) || action < 0 || motion < 0) return nullptr;
  if (action >= m_actionCount[layer] || motion >= m_motionCount[layer][action]) return nullptr;
  return &m_layers[layer][action];
}

int CImfRes::GetDrawPriority(int slot, int action, int motion) const {
  if (slot < 0 || slot >= kMaxLayers || !FindAction(slot, action, motion)) return -1;
  // Layers without that action or motion cannot sit at the slot.
  for (int layer = 0; layer < static_cast<int>(m_layers.size()); ++layer) {
    const Action* entry = FindAction(layer, action, motion);
    if (entry && entry->priority[motion] == slot) return layer;
  }
  return -1;
}

POINT CImfRes::GetPoint(int layer, int action, int motion) const {
  POINT point;
  if (const Action* entry = FindAction(layer, action, motion)) {
    point.x = entry->x[motion];
    point.y = entry->y[motion];
  }
  return point;
}
