#include "windows/character/itemviewwnds.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

REGISTER_WINDOW(UICardItemIllustWnd::kWindowId, UICardItemIllustWnd);
REGISTER_WINDOW(UIItemParamChangeDisplayWnd::kWindowId, UIItemParamChangeDisplayWnd);
REGISTER_WINDOW(UIMonsterDisplayWnd::kWindowId, UIMonsterDisplayWnd);

namespace {

constexpr int kItemViewTitleHeight = 17;
constexpr int kItemViewFont = 12;
constexpr int kCardNameX = 10;
constexpr int kCardNameY = 3;

// The parameter strip's texts and arrows.
constexpr int kParamMsgAttack = 269;
constexpr int kParamMsgDefence = 270;
constexpr int kParamTextY = 10;
constexpr int kParamAttackX[3] = {20, 70, 110};
constexpr int kParamDefenceX[3] = {152, 202, 242};
constexpr int kParamAttackArrowX = 90;
constexpr int kParamDefenceArrowX = 222;
constexpr uint32_t kParamArrowUp = 0x0000FF;
constexpr uint32_t kParamArrowLevel = 0x505050;
constexpr uint32_t kParamArrowDown = 0xFF0000;
constexpr int32_t kParamDefaultRect[4] = {280, 246, 280, 34};
// The worn slots the strip counts (8 and 9 are left out).
constexpr int kParamWornSlots = 8;

// The monster picture's body below the title, and its sprite folder.
constexpr int kMonsterBodyLess = 38;
constexpr const char* kMonsterFolder = "npc\\";

void CloseItemView(int id) { wndparts::CloseWindowOf(id); }

void BringItemViewToFront(UIWindow* window) {
  if (UIWindows* mgr = InstanceUIWindows()) mgr->BringToFront(window);
}

std::string ItemViewText(intptr_t value) {
  const char* text = reinterpret_cast<const char*>(value);
  return text ? text : "";
}

// The own equipment slot, worn (an inventory index) and a single item.
bool WornSingle(CItemRecord& record, int slot) {
  ContextGetEquipSlotOrAmmoItem(record, slot);
  return record.m_index != 0 && record.m_count == 1;
}

}  // namespace

// ---- the card illustration (47) ----

void UICardItemIllustWnd::OnCreate(int width, int) {
  m_identified = 0;
  m_numberText = GetMsgString(kMsgNoCardShown);
  AddCloseButton("", width);
}

int64_t UICardItemIllustWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (message == kWndMsgCommand) {
    if (a1 == kCloseButtonId) CloseItemView(kWindowId);
    return 0;
  }
  if (message == kWndMsgShowTarget) {
    ShowCard(reinterpret_cast<const char*>(a1), a2 != 0);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UICardItemIllustWnd::ShowCard(const char* number, bool identified) {
  m_identified = identified ? 1 : 0;
  const std::string text = number ? number : "";
  const int32_t card = std::atoi(text.c_str());
  // The same card's button again, or an item without a card entry, closes the picture.
  if (!IsCardItem(card) || text == m_numberText) {
    CloseItemView(kWindowId);
    return;
  }
  m_numberText = text;
  const char* illustration = GetCardNameEntry(card).illustration;
  m_illustPath = std::string(kUIFolder) + "cardBmp\\" + (illustration ? illustration : "") + ".bmp";
  Invalidate();
  BringItemViewToFront(this);
}

void UICardItemIllustWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  if (!m_illustPath.empty()) DrawBitmap(0, kItemViewTitleHeight, LoadUIBitmap(m_illustPath), false);
  CItemRecord card;
  card.SetItemNumber(std::atoi(m_numberText.c_str()));
  card.m_isIdentified = m_identified;
  card.m_refine = 0;
  DrawItemNameLine(kCardNameX, kCardNameY, card, 0, false);
}

// ---- the parameter change strip (50) ----

bool UIItemParamChangeDisplayWnd::ParamPair(int32_t number, int32_t pair[2]) {
  const std::vector<int32_t>& params = GetItemTextEntry(number).params;
  const bool two = params.size() == 2;
  pair[0] = two ? params[0] : 0;
  pair[1] = two ? params[1] : 0;
  return two;
}

void UIItemParamChangeDisplayWnd::SumEquippedParams() {
  m_currentAttack = m_currentDefence = 0;
  int32_t counted = 0;
  for (int slot = 0; slot < kParamWornSlots; ++slot) {
    CItemRecord record;
    if (!WornSingle(record, slot)) continue;
    const int32_t number = record.GetItemNumber();
    const int32_t mask = GetItemTextEntry(number).slotTableCount;
    const bool alreadyCounted = (mask & counted) != 0;
    counted |= mask;
    int32_t pair[2];
    if (alreadyCounted || !ParamPair(number, pair)) continue;
    m_currentAttack += pair[0];
    m_currentDefence += pair[1];
  }
}

CItemRecord UIItemParamChangeDisplayWnd::GetWornItemForLocation(int32_t mask) const {
  if (mask == -1) return CItemRecord();
  for (int slot = 0; slot < kParamWornSlots; ++slot) {
    CItemRecord record;
    if (WornSingle(record, slot) && (record.m_wearLocation & static_cast<uint32_t>(mask)) != 0) return record;
  }
  return CItemRecord();
}

void UIItemParamChangeDisplayWnd::Recompute() {
  SumEquippedParams();
  m_worn[0] = m_worn[1] = 0;
  const int32_t mask = GetItemTextEntry(std::atoi(m_numberText.c_str())).slotTableCount;
  const CItemRecord worn = GetWornItemForLocation(mask);
  if (worn.m_index != 0) ParamPair(worn.GetItemNumber(), m_worn);
  m_attackAfter = m_shown[0] + m_currentAttack - m_worn[0];
  m_defenceAfter = m_shown[1] + m_currentDefence - m_worn[1];
  Invalidate();
}

void UIItemParamChangeDisplayWnd::OnCreate(int, int) { Recompute(); }

int64_t UIItemParamChangeDisplayWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                                   intptr_t a4) {
  switch (message) {
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgRefresh: Recompute(); return 0;
    case kMsgShowItem:
      SumEquippedParams();
      m_numberText = ItemViewText(a1);
      ParamPair(std::atoi(m_numberText.c_str()), m_shown);
      Recompute();
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemParamChangeDisplayWnd::TakeSavedRect(UIRectInfo* rect) {
  m_rectInfo = rect;
  if (!rect) return;
  if (rect->width != kWidth || rect->height != kHeight || !RecordOnScreen(*rect)) {
    PlaceRecord(*rect, kParamDefaultRect[0], kParamDefaultRect[1], kParamDefaultRect[2], kParamDefaultRect[3]);
  }
  Move(rect->x, rect->y);
}

void UIItemParamChangeDisplayWnd::SaveLayout() { SaveWindowRect(m_rectInfo, *this); }

void UIItemParamChangeDisplayWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  const auto number = [this](int x, int32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    TextOut(x, kParamTextY, text, 0, 0, kItemViewFont, 0, 0);
  };
  TextOut(kParamAttackX[0], kParamTextY, GetMsgString(kParamMsgAttack), 0, 0, kItemViewFont, 0, 0);
  number(kParamAttackX[1], m_currentAttack);
  number(kParamAttackX[2], m_attackAfter);
  TextOut(kParamDefenceX[0], kParamTextY, GetMsgString(kParamMsgDefence), 0, 0, kItemViewFont, 0, 0);
  number(kParamDefenceX[1], m_currentDefence);
  number(kParamDefenceX[2], m_defenceAfter);
  DrawArrow(kParamAttackArrowX, m_currentAttack, m_attackAfter);
  DrawArrow(kParamDefenceArrowX, m_currentDefence, m_defenceAfter);
}

// Up in red for a gain, a grey bar for no change, down in blue for a loss.
void UIItemParamChangeDisplayWnd::DrawArrow(int x0, int32_t current, int32_t after) {
  if (current < after) {
    DrawTriangle({x0 + 4, 11}, {x0, 19}, {x0 + 8, 19}, kParamArrowUp);
  } else if (current == after) {
    DrawTriangle({x0, 13}, {x0 + 8, 13}, {x0, 17}, kParamArrowLevel);
    DrawTriangle({x0 + 8, 13}, {x0, 17}, {x0 + 8, 17}, kParamArrowLevel);
  } else {
    DrawTriangle({x0, 11}, {x0 + 8, 11}, {x0 + 4, 19}, kParamArrowDown);
  }
}

// ---- the monster picture (201) ----

bool UIMonsterDisplayWnd::IsSpriteName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word) return false;
  }
  return true;
}

UIMonsterDisplayWnd::Centring UIMonsterDisplayWnd::CentreFrame(const CActFrame& frame, const CSprRes& sprite) {
  Centring c;
  for (const CSpriteLayer& layer : frame.m_layers) {
    if (layer.m_sprIndex == -1) continue;
    const SprImg* image = sprite.GetSprite(layer.m_sprType, layer.m_sprIndex);
    if (!image) continue;
    if (-layer.m_x > c.left) {
      c.left = -layer.m_x;
      c.dx = (kBoxWidth - image->width) / 2;
    }
    if (-layer.m_y > c.top) {
      c.top = -layer.m_y;
      c.dy = (kBoxHeight - image->height) / 2;
    }
  }
  return c;
}

void UIMonsterDisplayWnd::OnCreate(int width, int) { AddCloseButton("", width); }

int64_t UIMonsterDisplayWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (message == kWndMsgCommand) {
    if (a1 == kCloseButtonId) CloseItemView(kWindowId);
    return 0;
  }
  if (message != kWndMsgShowTarget) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  const std::string name = ItemViewText(a1);
  // The name comes from a text's link: anything but a plain word would reach out of the folder.
  m_spriteName = IsSpriteName(name) ? name : std::string();
  if (!name.empty() && m_spriteName.empty()) {
    static bool logged = false;
    if (!logged) plat::LogTrace("game: monster picture of an unusable name left out");
    logged = true;
  }
  Invalidate();
  BringItemViewToFront(this);
  return 0;
}

void UIMonsterDisplayWnd::OnDraw() {
  DrawTitleBar(true, "", 0);
  int red = 0, green = 0, blue = 0;
  GetColorChip(2, 2, red, green, blue);
  const auto body = static_cast<uint32_t>(red | green << 8 | blue << 16);
  FillRect(0, kItemViewTitleHeight, m_w, m_h - kMonsterBodyLess, body);
  DrawSprite();
}

void UIMonsterDisplayWnd::DrawSprite() {
  if (m_spriteName.empty() || !m_dc) return;
  const std::string base = std::string(kMonsterFolder) + m_spriteName;
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || !cache->IsResExist(base + ".spr") || !cache->IsResExist(base + ".act")) return;
  auto* sprite = dynamic_cast<CSprRes*>(cache->GetRes((base + ".spr").c_str()));
  auto* action = dynamic_cast<CActRes*>(cache->GetRes((base + ".act").c_str()));
  if (!sprite || !action) return;
  const std::vector<CActFrame>& frames = action->GetAction(0);
  if (frames.empty()) return;
  const Centring c = CentreFrame(frames[0], *sprite);
  // The box's corner at the window's: images past its right or bottom side are cut.
  const RECT box{0, 0, kBoxWidth, kBoxHeight};
  m_dc->DrawSpriteTextured(&box, sprite, &frames[0], c.dx + c.left, c.dy + c.top, 1.0f, nullptr);
}
