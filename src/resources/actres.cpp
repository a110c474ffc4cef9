#include "resources/actres.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/file/file.h"
#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

namespace {

bool RefuseFormat(const char* path) {
  ShowErrorBox("Illegal file format");
  ShowErrorBox(path);
  return false;
}

// The stored corner offset moved to the frame's centre, in unscaled units; the stored value stays
// when the result is no number (a zero scale).
int32_t CentreOffset(int32_t stored, int32_t size, float scale) {
  const float v = (static_cast<float>(stored) - static_cast<float>(size / 2 + size % 2) * scale) / scale;
  if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return stored;
  return static_cast<int32_t>(v);
}

// Reads the layers, events and attach points of one file; false when the file ends before its
// counts say.
class CActReader {
 public:
  CActReader(CActRes& act, std::vector<std::vector<CActFrame>>& actions, const char* path, const uint8_t* data,
             size_t size, uint16_t version)
      : m_act(act), m_actions(actions), m_path(path), m_r(data, size), m_version(version) {}

  bool ReadAll(uint16_t actionCount);

 private:
  bool ReadMotion(CActFrame& motion);
  bool ReadLayer(CSpriteLayer& layer);
  size_t LayerBytes() const {
    if (m_version < 0x200) return 16;
    if (m_version < 0x204) return 32;
    return m_version == 0x205 ? 44 : 36;
  }
  // Refuses a count that is negative or that needs more bytes than remain.
  bool CountFits(int32_t count, size_t each) const {
    return count >= 0 && static_cast<uint64_t>(count) * each <= m_r.Remaining();
  }
  const CSprRes* Companion();

  CActRes& m_act;
  std::vector<std::vector<CActFrame>>& m_actions;
  const char* m_path;
  LEReader m_r;
  uint16_t m_version;
  bool m_companionAsked = false;
  const CSprRes* m_companion = nullptr;
};

const CSprRes* CActReader::Companion() {
  if (!m_companionAsked) {
    m_companionAsked = true;
    std::string spr = m_path;
    if (spr.size() >= 4) spr.replace(spr.size() - 4, 4, ".spr");
    m_companion = dynamic_cast<const CSprRes*>(InstanceCResourceCache()->GetRes(spr.c_str()));
  }
  return m_companion;
}

bool CActReader::ReadLayer(CSpriteLayer& layer) {
  bool ok = m_r.I32(layer.m_x) && m_r.I32(layer.m_y) && m_r.I32(layer.m_sprIndex) && m_r.I32(layer.m_flags);
  if (!ok) return false;
  if (m_version < 0x200) return true;  // white, scale 1, angle 0, palette frames
  ok = m_r.U8(layer.m_r) && m_r.U8(layer.m_g) && m_r.U8(layer.m_b) && m_r.U8(layer.m_a) && m_r.F32(layer.m_xScale);
  if (!ok) return false;
  if (m_version >= 0x204) {
    if (!m_r.F32(layer.m_yScale)) return false;
  } else {
    layer.m_yScale = layer.m_xScale;
  }
  if (!m_r.I32(layer.m_angle) || !m_r.I32(layer.m_sprType)) return false;
  int32_t width = 0, height = 0;
  bool haveSize = false;
  if (m_version == 0x205) {
    if (!m_r.I32(width) || !m_r.I32(height)) return false;
    haveSize = true;
  }
  if (layer.m_sprIndex == -1) return true;
  if (!haveSize) {
    // The frame's size before the sprite reader halved it.
    const CSprRes* spr = Companion();
    const SprImg* img = spr ? spr->GetSprite(layer.m_sprType, layer.m_sprIndex) : nullptr;
    if (!img) return true;  // the stored offset stays
    width = img->width * (img->isHalfW ? 2 : 1);
    height = img->height * (img->isHalfH ? 2 : 1);
  }
  layer.m_x = CentreOffset(layer.m_x, width, layer.m_xScale);
  layer.m_y = CentreOffset(layer.m_y, height, layer.m_yScale);
  return true;
}

bool CActReader::ReadMotion(CActFrame& motion) {
  for (int32_t& v : motion.m_rect1) {
    if (!m_r.I32(v)) return false;
  }
  for (int32_t& v : motion.m_rect2) {
    if (!m_r.I32(v)) return false;
  }
  int32_t layers = 0;
  if (!m_r.I32(layers) || !CountFits(layers, LayerBytes())) return false;
  motion.m_numLayers = layers;
  motion.m_eventId = -1;
  motion.m_layers.resize(static_cast<size_t>(std::min(layers, CActFrame::kMaxLayers)));
  motion.m_attachPoints.clear();
  motion.m_numAttachPoints = 0;
  m_act.m_maxLayers = std::max(m_act.m_maxLayers, layers);
  CSpriteLayer dropped;  // layers past the limit are read and let go
  for (int32_t i = 0; i < layers; ++i) {
    if (!ReadLayer(i < CActFrame::kMaxLayers ? motion.m_layers[static_cast<size_t>(i)] : dropped)) return false;
  }
  if (m_version >= 0x200) {
    if (!m_r.I32(motion.m_eventId)) return false;
    if (m_version == 0x200) motion.m_eventId = -1;
  }
  if (m_version >= 0x203) {
    int32_t count = 0;
    if (!m_r.I32(count) || !CountFits(count, 16)) return false;
    motion.m_numAttachPoints = count;
    motion.m_attachPoints.resize(static_cast<size_t>(count));
    for (CAttachPoint& p : motion.m_attachPoints) {
      if (!m_r.Take(4) || !m_r.I32(p.m_x) || !m_r.I32(p.m_y) || !m_r.I32(p.m_attr)) return false;
    }
  }
  return true;
}

bool CActReader::ReadAll(uint16_t actionCount) {
  const size_t smallestMotion = 36 + (m_version >= 0x200 ? 4 : 0) + (m_version >= 0x203 ? 4 : 0);
  for (uint32_t a = 0; a < actionCount; ++a) {
    int32_t motions = 0;
    if (!m_r.I32(motions) || !CountFits(motions, smallestMotion)) return false;
    std::vector<CActFrame>& action = m_actions[a];
    action.resize(static_cast<size_t>(motions));
    for (CActFrame& motion : action) {
      if (!ReadMotion(motion)) return false;
    }
  }
  if (m_version >= 0x201) {
    int32_t events = 0;
    if (!m_r.I32(events) || !CountFits(events, 40)) return false;
    for (int32_t i = 0; i < events; ++i) {
      const char* name = reinterpret_cast<const char*>(m_r.Take(40));
      m_act.m_events.emplace_back(name, strnlen(name, 40));
    }
  }
  if (m_version >= 0x202) {
    for (float& delay : m_act.m_delays) {
      if (!m_r.F32(delay)) return false;
    }
  }
  return true;
}

}  // namespace

const CSpriteLayer CActFrame::kDefaultLayer;
const std::vector<CActFrame> CActRes::kNoMotions;
const CActFrame CActRes::kEmptyMotion;

void CActRes::Reset() {
  m_actions.clear();
  m_events.clear();
  m_drawIndex.Build(m_actions);
}

void CActRes::SetActions(std::vector<std::vector<CActFrame>> actions) {
  m_actions = std::move(actions);
  m_drawIndex.Build(m_actions);
}

bool CActRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, 0)) {
    ShowErrorBox((std::string("Cannot find File : ") + path).c_str());
    return false;
  }
  return Parse(file.GetBuffer(), file.GetSize(), path);
}

bool CActRes::Parse(const uint8_t* data, uint32_t size, const char* path) {
  const uint8_t* header = size >= 16 ? data : nullptr;
  if (!header || header[0] != 'A' || header[1] != 'C') return RefuseFormat(path);
  const uint16_t version = LoadLE16(header + 2), actionCount = LoadLE16(header + 4);
  if (version >= 0x206) {
    ShowErrorBox("Unsupported Version. Content may be corrupted");
    return false;
  }
  Reset();
  std::vector<std::vector<CActFrame>> actions(actionCount);
  m_delays.assign(actionCount, 4.0f);
  CActReader reader(*this, actions, path, data + 16, size - 16, version);
  if (!reader.ReadAll(actionCount)) {
    Reset();
    return RefuseFormat(path);
  }
  SetActions(std::move(actions));
  return true;
}

float CActRes::GetDelay(int action) const {
  return static_cast<uint32_t>(action) < m_delays.size() ? m_delays[static_cast<uint32_t>(action)] : 4.0f;
}

const char* CActRes::GetEventName(int event) const {
  return static_cast<uint32_t>(event) < m_events.size() ? m_events[static_cast<uint32_t>(event)].c_str() : "";
}
