#include "modes/game/cooltimermgr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "3dlib/renderer.h"
#include "network/replaymgr.h"
#include "platform/clock.h"

namespace {

using TimerEntry = CDelayTimerOverlay::TimerEntry;

constexpr float kPieZ = 1e-6f;
constexpr float kPieRhw = 0.999999f;
constexpr int32_t kDefaultLimit = 6;
constexpr float kSkillIconMiddle = 12;

struct Point {
  float x, y;
};

// The nine points of the clockwise turn around the square, from the top middle back to it.
void TurnPoints(float X, float Y, float W, float H, Point (&p)[9]) {
  const Point points[9] = {{X, Y - H},     {X + W, Y - H}, {X + W, Y},     {X + W, Y + H}, {X, Y + H},
                           {X - W, Y + H}, {X - W, Y},     {X - W, Y - H}, {X, Y - H}};
  std::copy(std::begin(points), std::end(points), p);
}

// Sectors 0, 3, 4 and 7 run along the top and bottom edges: x moves; the others move y.
bool MovesX(uint32_t sector) { return sector == 0 || sector == 3 || sector == 4 || sector == 7; }

// The triangle that draws a clockwise sector: mode 1 runs clockwise, mode 0 the other way.
int TriangleOf(const TimerEntry& entry, uint32_t sector) {
  return entry.countdownMode == 0 ? 7 - static_cast<int>(sector) : static_cast<int>(sector);
}

void SetPoint(gfx::ScreenVertex& v, Point p) {
  v.x = p.x;
  v.y = p.y;
}

void WriteMoving(TimerEntry& entry, uint32_t sector, float coordinate) {
  gfx::ScreenVertex& v = entry.vertices[TriangleOf(entry, sector) * 3 + 2];
  (MovesX(sector) ? v.x : v.y) = coordinate;
}

void BuildSquare(TimerEntry& entry, float X, float Y, float W, float H) {
  Point p[9];
  TurnPoints(X, Y, W, H, p);
  for (gfx::ScreenVertex& v : entry.vertices) v = {0, 0, kPieZ, kPieRhw, entry.colour, 0, 0, 0};
  for (int k = 0; k < 8; ++k) {
    gfx::ScreenVertex* t = &entry.vertices[k * 3];
    SetPoint(t[0], {X, Y});
    if (entry.countdownMode == 0) {
      SetPoint(t[1], p[8 - k]);
      SetPoint(t[2], p[7 - k]);
    } else {
      SetPoint(t[1], p[k]);
      SetPoint(t[2], p[k + 1]);
    }
  }
  const float bases[8] = {X, Y - H, Y, X + W, X, Y + H, Y, X - W};
  for (uint32_t s = 0; s < 8; ++s) {
    TimerEntry::Edge& edge = entry.edges[s];
    edge.base = edge.current = bases[s];
    edge.halfExtent = MovesX(s) ? W : H;
    edge.grows = s <= 2 || s == 7;
  }
}

}  // namespace

CDelayTimerOverlay::TimerEntry::TimerEntry(int32_t key_, int32_t x_, int32_t y_, uint32_t total_, uint32_t start_,
                                           uint32_t offset_, int32_t countdownMode_)
    : key(key_),
      x(x_),
      y(y_),
      total(total_),
      start(start_),
      offset(offset_),
      countdownMode(countdownMode_),
      colour(countdownMode_ == 1 ? kStatusColor : kCooldownColor) {}

float CDelayTimerOverlay::TimerEntry::UpdateSweep(uint32_t now, uint32_t nowAgain) {
  uint32_t elapsed = Elapsed(now);
  if (countdownMode == 1 && !switched && total - elapsed <= kLastMinuteMs) {
    switched = 1;
    offset = elapsed - total + kLastMinuteMs;
    total = kLastMinuteMs;
    start = nowAgain;
    sweepAngle = 0;
    colour = kLastMinuteColor;
    elapsed = Elapsed(nowAgain);
  }
  if (total != 0) {
    // A timer past its end shows its end.
    const double a = static_cast<double>(std::min(elapsed, total)) / total * 360.0;
    sector = std::min<uint32_t>(7, static_cast<uint32_t>(a / 45.0));
    vertexCount = countdownMode == 1 ? 3 * (sector + 1) : 3 * (8 - sector);
    sweepAngle = static_cast<float>(90.0 - (a - 45.0 * sector));
  }
  Edge& edge = edges[sector];
  if (elapsed >= total) return edge.base;
  const float d = edge.halfExtent / std::tan(sweepAngle * std::numbers::pi_v<float> / 180.0f);
  edge.current = edge.grows ? edge.base + d : edge.base - d;
  return edge.current;
}

uint32_t CCooltimerMgr::Now() {
  const CReplayMgr* replay = InstanceCReplayMgr();
  if (replay && replay->FileMode() == CReplayMgr::kFileRead) return replay->PlayClock();
  return timeGetTime();
}

void CCooltimerMgr::AddTimer(uint32_t key, uint32_t total, uint32_t start, uint32_t offset) {
  m_timers.erase(key);
  m_timers.emplace(key, TimerEntry(0, 0, 0, total, start, offset, 1));
}

CCooltimerMgr::TimerEntry* CCooltimerMgr::FindTimer(uint32_t key) {
  const auto found = m_timers.find(key);
  return found == m_timers.end() ? nullptr : &found->second;
}

RenderPoly* CCooltimerMgr::MakeBatch(const TimerEntry& entry, float dx, float dy) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return nullptr;
  RenderPoly* batch = renderer->AllocRenderBatch();
  gfx::ScreenVertex* vertices = renderer->AllocVertices(TimerEntry::kVertexCount);
  if (!batch || !vertices) return nullptr;
  for (int i = 0; i < TimerEntry::kVertexCount; ++i) {
    vertices[i] = entry.vertices[i];
    vertices[i].x += dx;
    vertices[i].y += dy;
  }
  batch->vertices = vertices;
  batch->vertexCount = static_cast<int32_t>(entry.vertexCount);
  batch->texture = nullptr;
  batch->primitiveType = gfx::PT_TRIANGLELIST;
  return batch;
}

void CCooltimerMgr::BuildFan(float cx, float cy, float halfWidth, float halfHeight, TimerEntry& entry, int32_t limit,
                             int32_t offsetX, int32_t offsetY) {
  if (entry.x <= 0 || entry.y <= 0 || (entry.colour >> 24) == 0) return;
  BuildSquare(entry, cx, cy, halfWidth, halfHeight);
  if (entry.countdownMode != 0) {
    QueueWorldFan(entry);
    return;
  }
  if (entry.total != 0) {
    const uint32_t before = entry.sector;
    const uint32_t now = Now();
    WriteMoving(entry, before, entry.UpdateSweep(now, now));
  }
  if ((limit ? limit : kDefaultLimit) <= entry.y) return;
  const float dx = static_cast<float>(entry.x + offsetX) + kSkillIconMiddle;
  const float dy = static_cast<float>(entry.y + offsetY) + kSkillIconMiddle;
  CDelayTimerOverlay* overlay = InstanceCDelayTimerOverlay();
  if (RenderPoly* batch = overlay ? MakeBatch(entry, dx, dy) : nullptr) overlay->Queue(batch);
}

void CCooltimerMgr::QueueWorldFan(TimerEntry& entry) {
  if (entry.total == 0) return;
  const uint32_t before = entry.sector;
  const uint32_t now = Now();
  WriteMoving(entry, before, entry.UpdateSweep(now, Now()));
  if (entry.sector != before && before < 7) {
    // The frame of a sector change shows exactly the sectors completed.
    const gfx::ScreenVertex corner = entry.vertices[(before + 1) * 3 + 1];  // where the next one starts
    gfx::ScreenVertex& end = entry.vertices[before * 3 + 2];
    end.x = corner.x;
    end.y = corner.y;
    for (int i = 0; i < 3; ++i) SetPoint(entry.vertices[(before + 1) * 3 + i], {corner.x, corner.y});
  }
  if (RenderPoly* batch = MakeBatch(entry, static_cast<float>(entry.x), static_cast<float>(entry.y))) {
    m_worldQueue.push_back(batch);
  }
}

void CCooltimerMgr::FlushUiQueue() {
  if (CDelayTimerOverlay* overlay = InstanceCDelayTimerOverlay()) overlay->Flush();
}

void CCooltimerMgr::FlushWorldQueue() {
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    for (RenderPoly* pie : m_worldQueue) renderer->AddRenderPoly(pie, kRenderScreenQuad);
  }
  m_worldQueue.clear();
}
