// The refining window's face: its controls, the animation clock that leads an attempt to its
// result, the drawing of each state, and the mouse on its slots.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "context/itemliststate.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/tickelapsed.h"
#include "ui/controls/controlbitmap.h"
#include "ui/draggeditem.h"
#include "ui/uipath.h"
#include "windows/item/itemdrag.h"
#include "windows/item/refiningcontrols.h"
#include "windows/item/refiningwnd.h"

namespace {

constexpr int kRefineMsgCloseLabel = 218;
constexpr int kRefineMsgTitle = 2966;
constexpr int kRefineMsgChanceLabel = 2974;
constexpr int kRefineMsgSuccessHeadline = 2971;
constexpr int kRefineMsgFailureHeadline = 2972;
constexpr int kRefineMsgFailureName = 3246;
constexpr int kRefineMsgBlessingText = 2967;
constexpr int kRefineMsgBlessingShort = 2969;
constexpr uint32_t kRefineBlessingShortMs = 3000;
constexpr int kRefineTitleBarBottom = 16;
constexpr int kRefineButtonBarStyle = 2;
constexpr uint32_t kRefineFrameColour = 0xC2C2C2;
constexpr uint32_t kRefineNameColour = 0x462117;
constexpr uint32_t kRefineHeadlineColour = 0x422B1F;
constexpr uint32_t kRefineChanceColour = 0xDE612A;
constexpr int kRefineDrawBold = 1;
// The material row: five columns of 49 pixels from x 11, y 55 to 107; column 4 doubles as the
// blessing slot.
constexpr int kRefineRowLeft = 11, kRefineRowTop = 55, kRefineRowBottom = 107, kRefineColumnStep = 49,
              kRefineColumnWidth = 46;
constexpr int kRefineRowRight = 253, kRefineColumns = static_cast<int>(UIRefiningWnd::kShownMaterials),
              kRefineBlessingColumn = 4;
constexpr int kRefineItemSlotLeft = 109, kRefineItemSlotRight = 155, kRefineItemSlotTop = 201,
              kRefineItemSlotBottom = 247;

// The frame each state's animation ends at; the frame it goes on from there.
int RefineFrameLimitOf(int32_t state) {
  constexpr int kLimits[] = {4, 3, 14, 17, 20, 20, 20};
  return state >= 0 && state < static_cast<int32_t>(std::size(kLimits)) ? kLimits[state] : 0;
}
int RefineLoopFrameOf(int32_t state, int limit) {
  if (state == UIRefiningWnd::kStateWait) return 0;
  if (state == UIRefiningWnd::kStateSuccess) return 13;
  if (state >= UIRefiningWnd::kStateFailure) return 18;
  return limit - 1;
}

void PlayRefiningSound(const char* name) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(name, 0, 0, 0, 250, 40, 1.0f);
}

std::string RefiningPicture(const char* format, const char* variant, int frame) {
  char name[160];
  if (variant) std::snprintf(name, sizeof(name), format, variant, frame);
  else std::snprintf(name, sizeof(name), format, frame);
  return std::string(kUIFolder) + "refining_renewal\\" + name;
}

bool InRefineItemSlot(int x, int y) {
  return x >= kRefineItemSlotLeft && x <= kRefineItemSlotRight && y >= kRefineItemSlotTop && y <= kRefineItemSlotBottom;
}

// The warning a material below 100 % brings while no blessing protects the item.
struct RefiningWarning {
  uint32_t itemNumber;
  int message;
};
constexpr RefiningWarning kRefiningWarnings[] = {
    {984, 2988},  {985, 2988},  {1010, 2988}, {1011, 2988}, {7619, 2988}, {7620, 2988}, {6223, 2990}, {6224, 2990},
    {6225, 2989}, {6226, 2989}, {6240, 2989}, {6241, 2989}, {6327, 2989}, {6906, 2989}, {6910, 2989}, {6911, 2989}};

int RefineMaterialWarningOf(uint32_t itemNumber) {
  for (const RefiningWarning& w : kRefiningWarnings) {
    if (w.itemNumber == itemNumber) return w.message;
  }
  return 0;
}

CItemRecord RefineRecordOfNumber(uint32_t itemNumber) {
  CItemRecord record;
  record.SetItemNumber(static_cast<int32_t>(itemNumber));
  record.m_isIdentified = 1;
  return record;
}

}  // namespace

void UIRefiningWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("", 0);
  auto* close = new UIBasicButton();
  close->Create(56, UIBasicButton::kHeight);
  close->SetText(56, GetMsgString(kRefineMsgCloseLabel));
  close->Move(204, 322);
  close->SetId(kCmdClose);
  AddChild(close);
  m_refineButton = new UIRefining_BtnRefining();
  m_refineButton->SetBitmaps();
  m_refineButton->Create(m_refineButton->m_bitmapWidth, m_refineButton->m_bitmapHeight);
  m_refineButton->Move(84, 262);
  m_refineButton->SetId(kCmdRefine);
  m_refineButton->m_disabled = 1;
  AddChild(m_refineButton);
  m_returnButton = new UIRefining_BtnReturn();
  m_returnButton->Create(0, 0);
  m_returnButton->UpdateBitmaps();
  m_returnButton->Move(20, 267);
  m_returnButton->SetId(kCmdReturn);
  m_returnButton->SetShow(0);
  AddChild(m_returnButton);
  m_againButton = new UIRefining_BtnAgain();
  m_againButton->Create(0, 0);
  m_againButton->UpdateBitmaps();
  m_againButton->Move(142, 267);
  m_againButton->SetId(kCmdAgain);
  m_againButton->SetShow(0);
  AddChild(m_againButton);
  m_notice = new UIRefining_Notice();
  m_notice->Create(194, 22);
  m_notice->Move(6, 322);
  AddChild(m_notice);
  m_lastFrameTime = timeGetTime();
}

void UIRefiningWnd::OnProcess() {
  if (m_notice) m_notice->OnProcess();
  if (m_state == kStateChoose && m_refineButton && m_refineButton->m_disabled && HasItem() &&
      IsMaterialIndex(m_selection)) {
    m_refineButton->m_disabled = 0;
    m_refineButton->m_cost = GetSelectedCost();
    m_refineButton->Invalidate();
    Invalidate();
  }
  const int limit = RefineFrameLimitOf(m_state);
  if (m_frame >= limit) return;
  const uint32_t now = timeGetTime();
  if (ElapsedMs(m_lastFrameTime, now) <= kFrameIntervalMs) return;
  ++m_frame;
  if (m_state == kStateProcess && m_frame == 7) PlayRefiningSound("effect\\refine\\bs_refine_1.wav");
  if (m_state == kStateProcess && m_frame == 12) PlayRefiningSound("effect\\refine\\bs_refine_2.wav");
  if (m_frame >= limit) {
    m_frame = RefineLoopFrameOf(m_state, limit);
    if (m_state == kStateProcess) {
      PlayRefiningSound(m_pendingResult == kStateSuccess ? "effect\\refine\\bs_refine_success.wav"
                                                         : "effect\\refine\\bs_refine_failed.wav");
      const int32_t result = m_pendingResult;
      ApplyNextRound();
      SetState(result, kNoPendingResult);
      return;
    }
  }
  m_lastFrameTime = now;
  Invalidate();
}

int32_t UIRefiningWnd::HitMaterialColumn(int x, int y) {
  if (x < kRefineRowLeft || x > kRefineRowRight || y < kRefineRowTop || y > kRefineRowBottom) return -1;
  const int c = (x - kRefineRowLeft) / kRefineColumnStep;
  if (c >= kRefineColumns || x > c * kRefineColumnStep + kRefineRowLeft + kRefineColumnWidth) return -1;
  return c;
}

void UIRefiningWnd::OnDraw() {
  ClearDC(kColorKey);
  DrawRectFrame(0, 17, 264, 302, kRefineFrameColour);
  std::string background;
  switch (m_state) {
    case kStateWait: background = RefiningPicture("bg_refining_wait_%02d.bmp", nullptr, m_frame); break;
    case kStateChoose:
      background = RefiningPicture("bg_refining%s_ready_%02d.bmp", m_blessingNeeded > 0 ? "A" : "B", m_frame);
      break;
    case kStateProcess:
      background = m_frame <= 8 ? RefiningPicture("bg_refining%s_process_%02d.bmp", m_blessingOn ? "A" : "B", m_frame)
                                : RefiningPicture("bg_refining_process_%02d.bmp", nullptr, m_frame);
      break;
    case kStateSuccess: background = RefiningPicture("bg_refining_success_%02d.bmp", nullptr, m_frame); break;
    default: background = RefiningPicture("bg_refining_fail_%02d.bmp", nullptr, m_frame); break;
  }
  DrawBitmap(1, 17, LoadUIBitmap(background), false);
  if (m_state == kStateChoose) DrawMaterialRow();
  if (HasItem()) DrawItemIconByRecord(120, 212, m_item, false);
  DrawItemName();
  DrawHeadline();
  DrawButtonBar(kRefineButtonBarStyle, m_w, 1);
  DrawTitleBar(true, GetMsgString(kRefineMsgTitle), m_w);
}

void UIRefiningWnd::DrawMaterialRow() {
  if (IsMaterialIndex(m_selection)) {
    char name[64];
    std::snprintf(name, sizeof(name), "slot_select_blue%d.bmp", m_selection);
    DrawBitmap(m_selection * kRefineColumnStep + kRefineRowLeft, kRefineRowTop,
               LoadUIBitmap(std::string(kUIFolder) + "refining_renewal\\" + name), true);
  }
  if (m_blessingOn) {
    DrawBitmap(207, kRefineRowTop, LoadUIBitmap(std::string(kUIFolder) + "refining_renewal\\slot_select_red.bmp"),
               true);
  }
  auto countLine = [this](int left, const std::string& text) {
    uint32_t colour = 0;
    const int width = GetColorCodedTextWidth(text.c_str(), 0, 0, 12, 0);
    TextOutColorCodedAt(left + (48 - width) / 2, 107, text.c_str(), 0, colour, 0, 12, false);
  };
  for (size_t i = 0; i < m_materials.size() && i < static_cast<size_t>(kRefineColumns); ++i) {
    const int32_t number = static_cast<int32_t>(m_materials[i].itemNumber);
    const int x = static_cast<int>(i) * kRefineColumnStep;
    DrawItemIconByRecord(x + 22, 69, RefineRecordOfNumber(m_materials[i].itemNumber), true);
    const int32_t held = HeldCount(number);
    countLine(x + 10, std::string(held == 0 ? "^CA152E" : "") + std::to_string(held) + "^000000/1");
  }
  if (IsMaterialIndex(m_selection)) {
    DrawItemIconByRecord(81, 150, RefineRecordOfNumber(m_materials[static_cast<size_t>(m_selection)].itemNumber), true);
  }
  if (m_blessingNeeded > 0) {
    const int32_t held = HeldCount(kBlessingItem);
    DrawItemIconByRecord(218, 69, RefineRecordOfNumber(kBlessingItem), true);
    countLine(206, std::string(held < m_blessingNeeded ? "^CA152E" : "") + std::to_string(held) + "^000000/" +
                       std::to_string(m_blessingNeeded));
    if (m_blessingOn) DrawItemIconByRecord(161, 150, RefineRecordOfNumber(kBlessingItem), true);
  }
}

void UIRefiningWnd::DrawItemName() {
  const std::string& name = m_itemName;
  if (m_state == kStateChoose) {
    TextOutCentered(0, 246, name.c_str(), m_w, 0, 12, kRefineNameColour, kRefineDrawBold);
  } else if (m_state == kStateFailure) {
    TextOutCentered(0, 249, GetMsgString(kRefineMsgFailureName), m_w, 0, 12, kRefineNameColour, kRefineDrawBold);
  } else if (m_state >= kStateSuccess) {
    TextOutCentered(0, 249, name.c_str(), m_w, 0, 12, kRefineNameColour, kRefineDrawBold);
  }
}

void UIRefiningWnd::DrawHeadline() {
  if (m_state == kStateSuccess || m_state >= kStateFailure) {
    const int message = m_state == kStateSuccess ? kRefineMsgSuccessHeadline : kRefineMsgFailureHeadline;
    TextOutCentered(0, 31, GetMsgString(message), m_w, 0, 12, kRefineHeadlineColour, kRefineDrawBold);
    return;
  }
  if (m_state == kStateProcess && m_frame > 3) return;
  const char* label = GetMsgString(kRefineMsgChanceLabel);
  char chance[16];
  std::snprintf(chance, sizeof(chance), "%d%%", static_cast<int>(GetSelectedChance()));
  const std::string whole = std::string(label) + " " + chance;
  const int width = GetTextWidth(whole.c_str(), 0, 0, 12, kRefineDrawBold);
  const int left = (m_w - width) / 2;
  TextOut(left, 31, label, 0, 0, 12, kRefineHeadlineColour, kRefineDrawBold);
  TextOutRight(left + width, 31, chance, 0, 0, 12, kRefineChanceColour, kRefineDrawBold);
}

void UIRefiningWnd::ChooseColumn(int32_t column) {
  if (IsMaterialIndex(column)) {
    const RefiningMaterial& entry = m_materials[static_cast<size_t>(column)];
    if (HeldCount(static_cast<int32_t>(entry.itemNumber)) < 1) return;
    m_selection = column;
    if (m_refineButton) m_refineButton->m_cost = GetSelectedCost();
    if (entry.chance < 100 && !m_blessingOn && m_notice) {
      if (const int warning = RefineMaterialWarningOf(entry.itemNumber))
        m_notice->ShowText(GetMsgString(warning), 0, false);
    }
  } else if (column == kRefineBlessingColumn && m_blessingNeeded >= 1) {
    if (HeldCount(kBlessingItem) < m_blessingNeeded) {
      ShowNotice(kRefineMsgBlessingShort, kRefineBlessingShortMs);
    } else {
      m_blessingOn = m_blessingOn ? 0 : 1;
      if (m_notice) m_notice->ShowText(m_blessingOn ? GetMsgString(kRefineMsgBlessingText) : "", 0, false);
    }
  }
  Invalidate();
}

void UIRefiningWnd::OnLButtonDown(int x, int y) {
  if (y <= kRefineTitleBarBottom) return UIFrameWnd::OnLButtonDown(x, y);
  if (m_state == kStateChoose && HasItem() && InRefineItemSlot(x, y)) StartItemDrag(kDragKindRefining, m_item, 1, -1);
}

void UIRefiningWnd::OnLButtonUp(int x, int y) {
  if (y <= kRefineTitleBarBottom) return UIFrameWnd::OnLButtonUp(x, y);
  if (m_state == kStateChoose) ChooseColumn(HitMaterialColumn(x, y));
}

void UIRefiningWnd::OnLButtonDblClk(int x, int y) {
  if (HasItem() && InRefineItemSlot(x, y)) ResetAll();
}

void UIRefiningWnd::OnDrop(int x, int y, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (drag && InRefineItemSlot(x, y) && drag->Kind() == kDragFromInventory) {
    HandleMessage(this, kWndMsgRefreshData, drag->Index(), 0, 0, 0);
  }
  EndItemDrag();
}
