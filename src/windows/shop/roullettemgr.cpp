#include "windows/shop/roullettemgr.h"

#include <cstring>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindows.h"
#include "windows/shop/roullettewnd.h"

namespace {

constexpr int32_t kRouletteLowWidth = 800;
constexpr int32_t kRouletteLowHeight = 600;
constexpr int32_t kRouletteLowDrop = 3;
constexpr int32_t kRouletteHalfSquare = 18;
constexpr int32_t kRouletteSquareTop = -1;
constexpr int32_t kRouletteSquareBottom = 35;
constexpr int32_t kRouletteBoardWidth = 640;
constexpr int32_t kRouletteBoardHeight = 480;
constexpr float kRouletteLapSlowdown = 0.34f;

void ZeroRouletteVertices(gfx::ScreenVertex (&vertices)[CRoulletteMgr::kVertexCount]) {
  std::memset(vertices, 0, sizeof vertices);
}

UIRoulletteWnd* RouletteWindowOfMgr() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? dynamic_cast<UIRoulletteWnd*>(windows->FindWindowById(kWindowIdRoullette)) : nullptr;
}

}  // namespace

CRoulletteMgr::CRoulletteMgr() {
  m_created = 0;
  // Zero bytes, specular too: a default vertex would keep its fog byte.
  ZeroRouletteVertices(m_shown);
  ZeroRouletteVertices(m_start);
  ZeroRouletteVertices(m_stop);
  m_resultItem.Clear();
  m_selectedItem.Clear();
  m_created = 1;
}

CRoulletteMgr::~CRoulletteMgr() = default;

bool CRoulletteMgr::CreateInstance() {
  if (!CSingleton<CRoulletteMgr>::CreateInstance()) return false;
  if (GetInstance()->m_created) return true;
  DestroyInstance();
  return false;
}

void CRoulletteMgr::ClearSpin() {
  ZeroRouletteVertices(m_shown);
  ZeroRouletteVertices(m_start);
  ZeroRouletteVertices(m_stop);
  m_stepCount = 0;
  m_lapCount = 0;
  m_spinning = 0;
  m_lastStepTime = 0;
  m_stepInterval = 0;
}

void CRoulletteMgr::Reset() {
  ClearSpin();
  m_stage = 0;
}

void CRoulletteMgr::AddPrize(int16_t stage, int16_t slot, int32_t itemNumber, uint16_t count) {
  RoulettePrize prize;
  prize.stage = stage;
  prize.slot = slot;
  prize.itemNumber = itemNumber;
  prize.count = count;
  prize.item.SetItemNumber(itemNumber);
  prize.item.m_count = static_cast<int16_t>(count);
  prize.item.m_isIdentified = 1;
  m_prizes.emplace(PrizeKey{stage, slot}, prize);
}

void CRoulletteMgr::SelectPrize(int32_t itemNumber) {
  if (itemNumber == -1) {
    m_selectedItem.Clear();
    return;
  }
  m_selectedItemNumber = itemNumber;
  for (const auto& [key, prize] : m_prizes) {
    if (prize.itemNumber == itemNumber) {
      m_selectedItem = prize.item;
      return;
    }
  }
}

void CRoulletteMgr::SetResult(uint16_t slot, bool held, bool final) {
  m_resultSlot = slot;
  m_resultHeld = held ? 1 : 0;
  m_finalResult = final ? 1 : 0;
  for (const auto& [key, prize] : m_prizes) {
    if (prize.stage == m_stage && prize.slot == static_cast<int32_t>(m_resultSlot)) m_resultItem = prize.item;
  }
}

const CItemRecord* CRoulletteMgr::FindPrize(int32_t stage, int32_t slot) const {
  for (const auto& [key, prize] : m_prizes) {
    if (prize.stage == stage && prize.slot == slot) return &prize.item;
  }
  return nullptr;
}

int32_t CRoulletteMgr::ScreenOffsetX() {
  return static_cast<int32_t>(ScreenState.g_screenWidth * 0.5 - kRouletteBoardWidth / 2);
}
int32_t CRoulletteMgr::ScreenOffsetY() {
  return static_cast<int32_t>(ScreenState.g_screenHeight * 0.5 - kRouletteBoardHeight / 2);
}

void CRoulletteMgr::PlaceHighlight(int32_t x, int32_t y, int32_t ox, int32_t oy) {
  if (ScreenState.g_screenWidth == kRouletteLowWidth && ScreenState.g_screenHeight == kRouletteLowHeight) {
    y += kRouletteLowDrop;
    oy += kRouletteLowDrop;
  }
  const auto left = static_cast<float>(x + ox - kRouletteHalfSquare);
  const auto right = static_cast<float>(x + ox + kRouletteHalfSquare);
  const auto top = static_cast<float>(y + oy + kRouletteSquareTop);
  const auto bottom = static_cast<float>(y + oy + kRouletteSquareBottom);
  // Two triangles: bottom-left, bottom-right, top-right; bottom-left, top-right, top-left.
  const float corners[kVertexCount][2] = {{left, bottom}, {right, bottom}, {right, top},
                                          {left, bottom}, {right, top},    {left, top}};
  for (int i = 0; i < kVertexCount; ++i) {
    gfx::ScreenVertex& v = m_shown[i];
    v = gfx::ScreenVertex{};
    v.x = corners[i][0];
    v.y = corners[i][1];
    v.z = kHighlightZ;
    v.rhw = kHighlightRhw;
    v.diffuse = kHighlightColour;
  }
}

void CRoulletteMgr::StartSpin(int32_t x, int32_t y, int32_t ox, int32_t oy) {
  if (!IsPlayableCell(m_stage, static_cast<int32_t>(m_resultSlot))) {
    // The stop would never be met: the result is held at once.
    plat::LogTrace("roulette: stage %d slot %u off the board, no spin", m_stage, m_resultSlot);
    m_resultHeld = 1;
    if (UIRoulletteWnd* wheel = RouletteWindowOfMgr()) {
      wheel->m_canSpin = 1;
      wheel->Invalidate();
    }
    return;
  }
  PlaceHighlight(x, y, ox, oy);
  std::memcpy(m_start, m_shown, sizeof m_start);
  std::memcpy(m_stop, m_shown, sizeof m_stop);
  const auto lapWidth = static_cast<float>((kLastCell - m_stage) * kCellStep);
  for (gfx::ScreenVertex& v : m_stop) v.x -= lapWidth;
  m_lastStepTime = timeGetTime();
  m_stepInterval = kFirstStepInterval;
  m_stepCount = 0;
  m_lapCount = 0;
  m_spinning = 1;
  m_resultHeld = 0;
  if (UIRoulletteWnd* wheel = RouletteWindowOfMgr()) {
    wheel->m_canSpin = 0;
    wheel->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  }
}

void CRoulletteMgr::Step(uint32_t now) {
  const auto step = static_cast<float>(kCellStep);
  for (int i = 0; i < kVertexCount; ++i) {
    if (m_shown[i].x > m_stop[i].x) m_shown[i].x -= step;
  }
  ++m_stepCount;
  m_lastStepTime = now;
}

void CRoulletteMgr::EndSpin() {
  m_resultHeld = 1;
  const auto cell = m_stage + static_cast<int32_t>(m_resultSlot);
  PlaceHighlight(cell * kCellStep + kResultLeft, kResultBottom - m_stage * kStageStep, ScreenOffsetX(),
                 ScreenOffsetY());
  m_spinning = 0;
  plat::LogTrace("roulette: won item %d x%d at stage %d slot %u", m_resultItem.GetItemNumber(), m_resultItem.m_count,
                 m_stage, m_resultSlot);
  if (UIRoulletteWnd* wheel = RouletteWindowOfMgr()) {
    wheel->m_canSpin = 1;
    wheel->Invalidate();
  }
}

void CRoulletteMgr::StepAndDraw() {
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    RenderPoly* batch = renderer->AllocRenderBatch();
    gfx::ScreenVertex* vertices = renderer->AllocVertices(kVertexCount);
    if (batch && vertices) {
      std::memcpy(vertices, m_shown, sizeof m_shown);
      batch->vertices = vertices;
      batch->vertexCount = kVertexCount;
      batch->texture = &DefaultTexture;
      batch->primitiveType = gfx::PT_TRIANGLELIST;
      renderer->AddRenderPoly(batch, kRenderScreenQuad);
    }
  }
  if (!m_spinning) return;
  const uint32_t now = timeGetTime();
  // Unsigned differences hold across the clock's wrap.
  const bool due = now - m_lastStepTime >= m_stepInterval;
  if (m_lapCount >= kFullLaps) {
    if (m_stepCount >= kLastCell - m_stage - static_cast<int32_t>(m_resultSlot)) EndSpin();
    else if (due) Step(now);
    return;
  }
  if (!due) return;
  if (m_stepCount < kLastCell - m_stage) {
    Step(now);
    return;
  }
  // A lap ends: back to the last slot, slower; the next step comes on the next frame.
  std::memcpy(m_shown, m_start, sizeof m_shown);
  m_stepInterval = static_cast<uint32_t>(static_cast<float>(m_stepInterval) * kRouletteLapSlowdown +
                                         static_cast<float>(m_stepInterval));
  ++m_lapCount;
  m_stepCount = 0;
}
