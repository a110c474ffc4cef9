// The skill tree's drawing: frame and bars, title and points line, the tree's cells, the list's rows
// and the character of the tree layout.
#include <algorithm>
#include <cstdio>
#include <string>

#include "3dlib/dc.h"
#include "context/contextaccess.h"
#include "context/itempaths.h"
#include "context/playerstate.h"
#include "context/skillstate.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/tabcontrol.h"
#include "ui/funcdrawwndchar.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "windows/social/newskilllistwnd.h"

namespace {

constexpr int kSkillDrawMsgTitle = 283;
constexpr int kSkillDrawMsgPoints = 284;
constexpr int kSkillDrawMsgPassive = 286;
constexpr uint32_t kSkillDrawKey = 0xFFFF00FF;
constexpr uint32_t kSkillDrawWhite = 0xFFFFFF;
constexpr uint32_t kSkillDrawBlack = 0x000000;
constexpr uint32_t kSkillDrawFrame = 0xC3C3C3;
constexpr uint32_t kSkillDrawHighlightFill = 0xCCC0FF;
constexpr uint32_t kSkillDrawHighlightFrame = 0xC1B6FF;
constexpr uint32_t kSkillDrawRaisable = 0xF0C4AF;
constexpr uint32_t kSkillDrawPlannedTree = 0xFF3C7F;  // RGB (127, 60, 255)
constexpr uint32_t kSkillDrawUseLevelTree = 0x7F3CFF;
constexpr uint32_t kSkillDrawPlannedList = 0xFF0000;  // RGB (0, 0, 255)
constexpr uint32_t kSkillDrawUseLevelList = 0x0000FF;
constexpr int kSkillDrawTintGrey = 0;
constexpr int kSkillDrawTintRed = 1;
constexpr int kSkillDrawTintBlue = 3;
constexpr int kSkillDrawCharacterWidth = 45;
constexpr int kSkillDrawCharacterHeight = 60;
constexpr int kSkillDrawCharacterTop = 302;
// The character stands at this place of its area, its feet near the area's foot.
constexpr int kSkillDrawCharacterOriginX = 22;
constexpr int kSkillDrawCharacterOriginY = 55;
constexpr int32_t kSkillDrawCharacterAction = 23;
constexpr uint32_t kSkillDrawMotionMs = 300;
constexpr uint32_t kSkillDrawLastMotion = 2;
constexpr int kSkillDrawBarPieceStep = 5;
constexpr int kSkillDrawNameWidth = 48;
constexpr int kSkillDrawIconWidth = 24;
constexpr const char* kSkillDrawFallbackIcon = "am_berserkpitcher";

uint32_t SkillDrawGrey(int g) { return static_cast<uint32_t>(g) * 0x010101u; }

CBitmapRes* SkillDrawBasic(const char* name) {
  return LoadUIBitmap(std::string(GetUIPath((std::string(kUIFolder) + "basic_interface\\" + name).c_str())));
}

CBitmapRes* SkillDrawIcon(const SkillInfoRecord& entry) {
  std::string path;
  if (CBitmapRes* icon = LoadUIBitmap(ItemPaths::FormatItemIconPath(path, entry.name.c_str()))) return icon;
  return LoadUIBitmap(ItemPaths::FormatItemIconPath(path, kSkillDrawFallbackIcon));
}

std::string SkillDrawFormatted(const char* format, int value) {
  char text[64];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

int32_t SkillDrawUseLevel(const SkillInfoRecord& entry) {
  const int32_t stored = ContextSkills()->GetSkillUseValue(entry.id);
  return stored < 1 || stored > entry.level ? entry.level : stored;
}

const SkillInfoRecord* SkillDrawAtPosition(const std::vector<SkillInfoRecord>& list, int32_t position) {
  for (const SkillInfoRecord& e : list) {
    if (e.pageSlot == position) return &e;
  }
  return nullptr;
}

}  // namespace

void UINewSkillListWnd::OnDraw() {
  const bool list = IsListLayout();
  const int b = m_tabs ? m_tabs->GetWidth() : 0;
  if (!list && !m_fullRedraw) {
    FillRect(b + 10, kSkillDrawCharacterTop, kSkillDrawCharacterWidth, kSkillDrawCharacterHeight, kSkillDrawWhite);
    DrawCharacter();
    return;
  }
  ClearDC(kSkillDrawKey);
  FillRect(b, m_topMargin, m_w - b, m_h - 52, kSkillDrawWhite);
  DrawRoundedFrame(b, 0, m_w - b, m_h, kSkillDrawFrame);
  DrawRoundedFrame(b + 2, 2, m_w - b - 4, m_h - 4, kSkillDrawFrame);
  if (CBitmapRes* left = SkillDrawBasic("skill_upbar_left.bmp")) DrawBitmap(b, 0, left, true);
  if (CBitmapRes* right = SkillDrawBasic("skill_upbar_right.bmp")) DrawBitmap(m_w - right->GetWidth(), 0, right, true);
  const int pieces = (m_w - b - 24 + kSkillDrawBarPieceStep - 1) / kSkillDrawBarPieceStep;
  if (CBitmapRes* mid = SkillDrawBasic("skill_upbar_mid.bmp")) {
    for (int i = 0; i < pieces; ++i) DrawBitmap(b + 12 + kSkillDrawBarPieceStep * i, 0, mid, true);
  }
  if (CBitmapRes* left = SkillDrawBasic("skill_botbar_left.bmp")) DrawBitmap(b, m_h - left->GetHeight(), left, true);
  if (CBitmapRes* right = SkillDrawBasic("skill_botbar_right.bmp")) {
    DrawBitmap(m_w - right->GetWidth(), m_h - right->GetHeight(), right, true);
  }
  if (CBitmapRes* mid = SkillDrawBasic("skill_botbar_mid.bmp"); mid && mid->GetWidth() > 0) {
    const int count = (m_w - b - 24 + mid->GetWidth() - 1) / mid->GetWidth();
    for (int i = 0; i < count; ++i) DrawBitmap(b + 12 + kSkillDrawBarPieceStep * i, m_h - mid->GetHeight(), mid, true);
  }
  TextOut(41, 6, GetMsgString(kSkillDrawMsgTitle), 0, 0, 12, kSkillDrawWhite, 0);
  TextOut(40, 5, GetMsgString(kSkillDrawMsgTitle), 0, 0, 12, kSkillDrawBlack, 0);
  const int pointsX = list ? 30 : 80;
  if (list) {
    DrawListLayout();
  } else {
    DrawTreeLayout();
    DrawCharacter();
  }
  DrawPointsLine(pointsX, m_h - 23);
  m_fullRedraw = false;
}

void UINewSkillListWnd::DrawPointsLine(int x, int y) {
  const std::string text = SkillDrawFormatted(GetMsgString(kSkillDrawMsgPoints), m_remainingPoints);
  TextOut(x, y, text.c_str(), 0, 0, 12, kSkillDrawBlack, 0);
  const int w = GetTextWidth(text.c_str(), 0, 0, 12, 0);
  const int32_t total = ContextPoints();
  if (m_remainingPoints >= total) return;
  TextOut(x + w, y, SkillDrawFormatted(" / %d", total).c_str(), 0, 0, 12, kSkillDrawBlack, 0);
  TextOutRight(x + w, y, SkillDrawFormatted("%d", m_remainingPoints).c_str(), 0, 0, 12, kSkillDrawPlannedList, 0);
}

void UINewSkillListWnd::DrawTreeLayout() {
  CBitmapRes* empty = SkillDrawBasic("no_skill.bmp");
  for (int i = 0; empty && i < kTreeCells; ++i)
    DrawBitmap(68 * (i % kColumns) + 76, 56 * (i / kColumns) + 44, empty, true);
  for (const SkillInfoRecord& e : TabEntries()) {
    const int cell = e.pageSlot - kColumns * m_scrollPos;
    if (e.pageSlot < 0 || cell < 0 || cell >= kTreeCells) continue;
    DrawTreeCell(e, cell);
  }
}

void UINewSkillListWnd::DrawTreeCell(const SkillInfoRecord& e, int cell) {
  const int x0 = 68 * (cell % kColumns) + 72;
  const int y0 = 56 * (cell / kColumns);
  auto highlighted =
      std::find_if(m_highlight.begin(), m_highlight.end(), [&e](const SkillLevel& s) { return s.id == e.id; });
  const bool marked = !IsEtcTab() && highlighted != m_highlight.end();
  const bool raisable = m_remainingPoints != 0 && e.known && e.upgradable;
  if (marked || raisable) {
    FillRect(x0 + 3, y0 + 43, 26, 26, marked ? kSkillDrawHighlightFill : kSkillDrawRaisable);
    DrawRectFrame(x0 + 2, y0 + 42, 28, 28, marked ? kSkillDrawHighlightFrame : kSkillDrawRaisable);
  } else {
    FillRect(x0 + 3, y0 + 43, 26, 26, kSkillDrawWhite);
  }
  if (CBitmapRes* icon = SkillDrawIcon(e)) {
    if (marked) DrawBitmapAlphaCopy(kSkillDrawTintRed, x0 + 4, y0 + 44, icon, true, true);
    else if (raisable) DrawBitmapAlphaCopy(kSkillDrawTintBlue, x0 + 4, y0 + 44, icon, true, true);
    else if (e.level == 0) DrawBitmapAlphaCopy(kSkillDrawTintGrey, x0 + 4, y0 + 44, icon, true, true);
    else DrawBitmap(x0 + 4, y0 + 44, icon, true);
  }
  if (marked && highlighted->level > 0) {
    TextOutOutlined(x0 + 30, y0 + 58, SkillDrawFormatted("%d", highlighted->level).c_str(), 0, kSkillDrawWhite,
                    kSkillDrawBlack, 0, 11, 0);
  }
  const uint32_t g = SkillDrawGrey(e.level == 0 ? 120 : 102);
  if (e.level != 0) {
    const SkillInfoRecord* stored = SkillDrawAtPosition(TabContextEntries(), e.pageSlot);
    const uint32_t levelColour = stored && stored->level < e.level ? kSkillDrawPlannedTree : g;
    if (CallIsLevelUseSkill(e.id)) {
      const int32_t use = SkillDrawUseLevel(e);
      const std::string useText = SkillDrawFormatted("%d", use);
      const std::string levelText = SkillDrawFormatted("%d", e.level);
      const int whole = GetTextWidth((useText + " / " + levelText).c_str(), 0, 0, 11, 0);
      int x = x0 + 4 + (kSkillDrawIconWidth - whole) / 2;
      TextOutOutlined(x, y0 + 70, useText.c_str(), 0, use == e.level ? g : kSkillDrawUseLevelTree, kSkillDrawWhite, 0,
                      11, 0);
      x += GetTextWidth(useText.c_str(), 0, 0, 11, 0);
      TextOutOutlined(x, y0 + 70, " / ", 0, g, kSkillDrawWhite, 0, 11, 0);
      x += GetTextWidth(" / ", 0, 0, 11, 0);
      TextOutOutlined(x, y0 + 70, levelText.c_str(), 0, levelColour, kSkillDrawWhite, 0, 11, 0);
    } else {
      const std::string levelText = SkillDrawFormatted("%d", e.level);
      const int whole = GetTextWidth(levelText.c_str(), 0, 0, 11, 0);
      TextOutOutlined(x0 + 4 + (kSkillDrawIconWidth - whole) / 2, y0 + 70, levelText.c_str(), 0, levelColour,
                      kSkillDrawWhite, 0, 11, 0);
    }
  }
  const std::string name = GetSkillNameOf(e);
  TextOutCentered(x0 - 8, y0 + 30, EllipsizeText(name.c_str(), kSkillDrawNameWidth, 0, 11, 0), kSkillDrawNameWidth, 0,
                  11, g, 0);
}

void UINewSkillListWnd::DrawListLayout() {
  std::vector<SkillInfoRecord>& entries = TabEntries();
  for (int k = 0; k < m_rows * m_columns; ++k) {
    const int ordinal = m_scrollPos + k;
    if (ordinal >= static_cast<int>(entries.size())) break;
    DrawListRow(entries[ordinal], ordinal, k);
  }
}

void UINewSkillListWnd::DrawListRow(const SkillInfoRecord& e, int ordinal, int row) {
  const int y0 = 32 * row;
  const bool learned = e.level != 0;
  if (ordinal == m_hovered) {
    const int chipX = !learned ? 10 : (e.spCost == 0 ? 14 : 6);
    FillRect(104, y0 + 32, 164, 28, ColorChipRef(chipX, 2));
  }
  if (CBitmapRes* icon = SkillDrawIcon(e)) {
    if (learned) DrawBitmap(44, y0 + 34, icon, true);
    else DrawBitmapAlphaCopy(kSkillDrawTintGrey, 44, y0 + 34, icon, true, true);
  }
  const uint32_t g = SkillDrawGrey(learned ? 0 : 120);
  const std::string name = GetSkillNameOf(e);
  TextOut(112, y0 + 35, name.c_str(), 0, 0, 12, g, 0);
  if (!learned) return;
  const std::vector<SkillInfoRecord>& stored = TabContextEntries();
  const SkillInfoRecord* before = ordinal < static_cast<int>(stored.size()) ? &stored[ordinal] : nullptr;
  const uint32_t levelColour = before && before->level < e.level ? kSkillDrawPlannedList : g;
  const bool levelUse = CallIsLevelUseSkill(e.id);
  TextOut(!m_planPending && levelUse ? 124 : 113, y0 + 47, "Lv :", 0, 0, 12, g, 0);
  const int32_t use = SkillDrawUseLevel(e);
  if (!levelUse) {
    TextOut(137, y0 + 47, SkillDrawFormatted("%d", e.level).c_str(), 0, 0, 12, levelColour, 0);
  } else {
    const std::string useText = SkillDrawFormatted("%2d", use);
    const int x = m_planPending ? 137 : 149;
    TextOut(x, y0 + 47, useText.c_str(), 0, 0, 12, use == e.level ? g : kSkillDrawUseLevelList, 0);
    const int slash = x + GetTextWidth(useText.c_str(), 0, 0, 12, 0) + 7;
    TextOut(slash, y0 + 47, "/ ", 0, 0, 12, g, 0);
    TextOut(slash + GetTextWidth("/ ", 0, 0, 12, 0), y0 + 47, SkillDrawFormatted("%2d", e.level).c_str(), 0, 0, 12,
            levelColour, 0);
  }
  std::string sp;
  if (e.type == 0) {
    sp = GetMsgString(kSkillDrawMsgPassive);
  } else {
    int32_t amount = e.GetLevelUseSpAmount(e.level);
    if (levelUse && before && before->level != 0) {
      const int32_t atUse = e.GetLevelUseSpAmount(use);
      amount = atUse != 0 && use <= e.level ? atUse : e.spCost;
    }
    sp = SkillDrawFormatted("Sp : %d", amount);
  }
  TextOut(212, y0 + 47, sp.c_str(), 0, 0, 12, g, 0);
}

void UINewSkillListWnd::DrawCharacter() {
  // The motion runs through three steps, then starts again from now.
  const uint32_t now = timeGetTime();
  uint32_t motion = (now - m_animationStart) / kSkillDrawMotionMs;
  if (motion > kSkillDrawLastMotion) {
    motion = 0;
    m_animationStart = now;
  }
  PlayerState* player = ContextPlayer();
  if (!player || !GetSurface()) return;
  if (!m_characterCanvas) {
    m_characterCanvas = std::make_unique<UIWindow>();
    m_characterCanvas->Create(kSkillDrawCharacterWidth, kSkillDrawCharacterHeight);
  }
  m_characterCanvas->ClearDC(kSkillDrawKey);
  // Body and head only: the tree shows the character bare.
  FuncDrawWNDChar character(m_characterCanvas.get(), kSkillDrawCharacterOriginX, kSkillDrawCharacterOriginY,
                            static_cast<uint8_t>(player->GetSex()), static_cast<int16_t>(player->GetPlayerDisplayJob()),
                            0, static_cast<int16_t>(player->m_headStyle), 0, 0, 0, 0, 0, 0, player->m_bodyPalette,
                            player->m_headPalette, kSkillDrawCharacterAction, static_cast<int32_t>(motion),
                            static_cast<int32_t>(m_animationStart));
  character.Draw(false);
  const CDCBitmap* canvas = m_characterCanvas->GetSurface();
  if (!canvas || !canvas->GetPixels()) return;
  const int b = m_tabs ? m_tabs->GetWidth() : 0;
  GetSurface()->PutPixels(b + 10, kSkillDrawCharacterTop, kSkillDrawCharacterWidth, kSkillDrawCharacterHeight,
                          canvas->GetPixels(), true);
}
