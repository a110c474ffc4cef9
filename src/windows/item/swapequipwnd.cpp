// The equipment swap window: its slots and the hits on them, drops and clicks into the game mode's
// set requests, the change button and its refusals.
#include "windows/item/swapequipwnd.h"

#include <string>

#include "context/clientcontext.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/itempaths.h"
#include "context/playerstate.h"
#include "context/swapgatestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "resources/bitmapres.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/controlbitmap.h"
#include "ui/draggeditem.h"
#include "ui/funcdrawwndchar.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"
#include "windows/character/uiequipwnd.h"
#include "windows/item/itemdrag.h"
#include "windows/item/shoplistparts.h"

namespace {

constexpr int kSwapRowsTop = 22;
constexpr int kSwapRowsBottom = 151;
constexpr int kSwapRowPitch = 26;
constexpr int kSwapLeftFrom = 6;
constexpr int kSwapLeftTo = 105;
constexpr int kSwapRightFrom = 170;
constexpr int kSwapRightLess = 7;
constexpr int kSwapAmmoAfter = 112;
constexpr int kSwapAmmoTop = 28;
constexpr int kSwapAmmoBottom = 52;
constexpr int kSwapTopLeftSlot = 8;
constexpr int kSwapTopRightSlot = 9;
constexpr int kSwapRightFirst = 4;
constexpr int kSwapRowsPerColumn = 4;
constexpr int kSwapButtonX = 81;
constexpr int kSwapButtonY = 155;
constexpr int kSwapCloseX = 224;
constexpr int kSwapCloseWidth = 50;
constexpr int kSwapTitleCentre = 140;
constexpr int kSwapTitleY = 4;
constexpr int kSwapTextHeight = 12;
constexpr uint32_t kSwapTitleColour = 0x14234B;
constexpr uint32_t kSwapClear = 0xFFFFFFFF;
constexpr int kSwapIconLeftX = 6;
constexpr int kSwapIconRightX = 250;
constexpr int kSwapIconRowsY = 48;
constexpr int kSwapNameLeftX = 34;
constexpr int kSwapNameRightX = 173;
constexpr int kSwapNameRowsY = 54;
constexpr int kSwapNameTopY = 30;
constexpr int kSwapNameWidth = 70;
constexpr int kSwapCharacterBelow = 53;
constexpr int kSwapAmmoIconLess = 24;
constexpr int kSwapAmmoIconY = 27;
constexpr int kSwapAmmoNameY = 51;
constexpr int kSwapBalloonRightX = 175;
constexpr int kSwapBalloonMiddleLess = 20;
constexpr int kSwapBalloonAbove = 19;
constexpr int kSwapLabelAbove = 5;
constexpr int kMsgSwapTitle = 3110;
constexpr int kMsgSwapLabel = 3111;
constexpr int kMsgSwapClose = 218;
constexpr int kMsgOptionsBalloon = 2600;
constexpr int kMsgCountBalloon = 183;
constexpr int kMsgOptionsCountBalloon = 2551;
constexpr int32_t kSwapDragFirstSet = 17;
constexpr int32_t kSwapDragSecondSet = 18;
constexpr int32_t kAmmoTypes[] = {10, 16, 17, 19};
// Which view the character takes from which slot: bottom, top and middle headgear, garment.
constexpr int kLookSlots[] = {0, 8, 9, 2};

std::string SwapPicture(const char* name) { return std::string(kUIFolder) + "swap_equipment\\" + name; }

bool IsAmmoType(int32_t type) {
  for (int32_t t : kAmmoTypes) {
    if (t == type) return true;
  }
  return false;
}

int32_t FirstSlotOf(uint32_t mask) {
  int32_t slots[3] = {-1, -1, -1};
  EquipSlotState::GetEquipSlotIndices(mask, slots);
  return slots[0];
}

bool ExchangeOpen() {
  UIWindows* mgr = InstanceUIWindows();
  return mgr && mgr->FindWindowById(kWindowIdExchange);
}

// Where a slot's icon and name go: left column 8 and 0..3, right column 9 and 4..7.
struct SlotSpot {
  int iconX, iconY, nameX, nameY;
};

SlotSpot SpotOf(int slot) {
  if (slot == kSwapTopLeftSlot) return {kSwapIconLeftX, kSwapRowsTop, kSwapNameLeftX, kSwapNameTopY};
  if (slot == kSwapTopRightSlot) return {kSwapIconRightX, kSwapRowsTop, kSwapNameRightX, kSwapNameTopY};
  const bool right = slot >= kSwapRightFirst;
  const int row = slot % kSwapRowsPerColumn;
  return {right ? kSwapIconRightX : kSwapIconLeftX, kSwapIconRowsY + kSwapRowPitch * row,
          right ? kSwapNameRightX : kSwapNameLeftX, kSwapNameRowsY + kSwapRowPitch * row};
}

}  // namespace

// ---- The change button ----

bool UISwapBitmapButton::GateShut() { return !SwapGate.IsOpen(plat::Clock().Milliseconds()); }

void UISwapBitmapButton::LoadLooks() {
  const char* names[] = {"btn_change2_normal.bmp", "btn_change2_over.bmp", "btn_change2_press.bmp"};
  for (size_t i = 0; i < m_open.size(); ++i) {
    SetBitmapName(SwapPicture(names[i]).c_str(), static_cast<int>(i));
    m_open[i] = LoadUIBitmap(SwapPicture(names[i]));
  }
  m_shut = LoadUIBitmap(SwapPicture("btn_change2_disable.bmp"));
  Resize(m_bitmapWidth, m_bitmapHeight);
}

void UISwapBitmapButton::OnDraw() {
  const bool shut = GateShut();
  m_labelColour = shut ? kShutLabelColour : kLabelColour;
  const size_t state = m_state >= 0 && m_state < static_cast<int32_t>(m_open.size()) ? static_cast<size_t>(m_state) : 0;
  if (CBitmapRes* look = shut ? m_shut : m_open[state]) DrawBitmap(0, 0, look, false);
  const char* label = GetMsgString(kMsgSwapLabel);
  TextOutCentered(0, m_h / 2 - kSwapLabelAbove, label, m_w, 0, kSwapTextHeight, m_labelColour, 0);
}

// ---- The window ----

void UISwapEquipmentWnd::OnCreate(int, int) {
  m_createdAt = plat::Clock().Milliseconds();
  m_change = new UISwapBitmapButton();
  m_change->LoadLooks();
  m_change->SetId(kCmdSwap);
  m_change->Move(kSwapButtonX, kSwapButtonY);
  AddChild(m_change);
  auto* close = new UIBasicButton();
  close->SetText(kSwapCloseWidth, GetMsgString(kMsgSwapClose));
  close->SetId(kCmdClose);
  close->Move(kSwapCloseX, kSwapButtonY);
  AddChild(close);
}

int UISwapEquipmentWnd::HitSlot(int x, int y) const {
  if (y > m_h || y < kSwapRowsTop || y > kSwapRowsBottom) return -1;
  const int row = (y - kSwapRowsTop) / kSwapRowPitch;
  if (x >= kSwapLeftFrom && x <= kSwapLeftTo) return row == 0 ? kSwapTopLeftSlot : row - 1;
  if (x >= kSwapRightFrom && x <= m_w - kSwapRightLess) return row == 0 ? kSwapTopRightSlot : row + 3;
  if (x > kSwapAmmoAfter && x < kSwapRightFrom && y >= kSwapAmmoTop && y <= kSwapAmmoBottom) return kAmmoSlot;
  return -1;
}

void UISwapEquipmentWnd::GetSlotItem(CItemRecord& out, int slot) const {
  out = CItemRecord();
  const EquipSlotState* slots = ContextEquipSlots();
  if (slot < 0 || !slots) return;
  if (m_page == kSpecialPage) {
    if (slot == kAmmoSlot) {
      if (const ItemListState* lists = ContextItemLists()) lists->GetInventoryItem(out, slots->m_equipSetBAmmoIndex);
    } else {
      slots->GetThirdEquipSlotItem(out, slot);
    }
  } else {
    ContextGetSecondEquipSlotItem(out, slot);
  }
}

void UISwapEquipmentWnd::RequestSwap() {
  // The game mode knows why it would refuse; a refusal says so and sends nothing.
  if (const int refusal = GetUIHooks().swapRefusal()) {
    shoplist::RedChatLine(refusal);
    return;
  }
  wndparts::SendToMode(kReqSwapEquipNow);
}

int64_t UISwapEquipmentWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdSwap) RequestSwap();
      else if (a1 == kCmdClose) {
        UIEquipWnd::s_equipSetPanelFlag = 0;
        if (m_parent) m_parent->HandleMessage(this, kWndMsgCommand, UIEquipWnd::kCmdEquipSet, 0, 0, 0);
      }
      break;
    case kMsgRedraw:
      Invalidate();
      for (UIWindow* child : GetChildren()) child->Invalidate();
      break;
    default: break;
  }
  return 1;
}

void UISwapEquipmentWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (!drag || ExchangeOpen()) return EndItemDrag();
  CItemRecord record;
  bool fromEquipment = false;
  switch (drag->Kind()) {
    case kDragKindInventory:
      if (const ItemListState* lists = ContextItemLists()) lists->GetInventoryItem(record, drag->Index());
      break;
    case kDragKindEquipped:
    case kDragKindSpecialEquipped:
      if (const EquipSlotState* slots = ContextEquipSlots()) {
        const int32_t slot = drag->fields.words[kDragWordSource];
        if (slot >= 0 && slot < EquipSlotState::kSlotCount) {
          if (drag->Kind() == kDragKindEquipped) ContextGetEquipSlotOrAmmoItem(record, slot);
          else slots->GetEquipSlotItem(record, slot);
        }
      }
      fromEquipment = true;
      break;
    default: break;
  }
  if (record.m_index != 0) {
    if (IsAmmoType(record.m_type)) {
      wndparts::SendToMode(kReqSwapEquipAdd, drag->Index(), static_cast<intptr_t>(record.m_wearLocation));
    } else if (fromEquipment) {
      wndparts::SendToMode(kReqRequestACE, reinterpret_cast<intptr_t>(&record));
    } else if (record.m_wearLocation != 0 && record.m_isIdentified && record.m_wearState == 0) {
      wndparts::SendToMode(kReqSwapEquipAdd, drag->Index(), static_cast<intptr_t>(record.m_wearLocation));
    }
  }
  EndItemDrag();
}

void UISwapEquipmentWnd::OnLButtonDown(int x, int y) {
  CItemRecord record;
  GetItemAt(record, x, y);
  if (record.m_index == 0 || record.m_count <= 0) return;
  GetUIHooks().startItemDrag(m_page == kSpecialPage ? kSwapDragSecondSet : kSwapDragFirstSet, record, record.m_count,
                             FirstSlotOf(record.m_wearState));
  UIWindows* mgr = InstanceUIWindows();
  if (plat::Window().IsKeyDown(VK_SHIFT) && record.m_isIdentified && mgr && mgr->GetFocus()) {
    InsertItemLinkIntoFocus(record);
  }
}

void UISwapEquipmentWnd::OnLButtonDblClk(int x, int y) {
  CItemRecord record;
  GetItemAt(record, x, y);
  if (record.m_index == 0 || record.m_count <= 0) return;
  if (plat::Window().IsKeyDown(VK_CONTROL)) {
    wndparts::SendToMode(kReqRequestACE, reinterpret_cast<intptr_t>(&record));
    return;
  }
  wndparts::SendToMode(kReqSwapEquipRemove, FirstSlotOf(record.m_wearState), m_page == kSpecialPage ? 1 : 0);
}

void UISwapEquipmentWnd::OnRButtonDown(int x, int y) {
  CItemRecord record;
  GetItemAt(record, x, y);
  UIWindows* mgr = InstanceUIWindows();
  if (record.m_index == 0 || !mgr) return;
  if (UIWindow* detail = mgr->CreateWindowById(kWindowIdItemCollection)) {
    detail->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

void UISwapEquipmentWnd::OnMouseHover(int x, int y) {
  CItemRecord record;
  GetItemAt(record, x, y);
  CMode* mode = CModeRunner::CurrentMode();
  if (record.m_index == 0 || !mode) return;
  const int x0 = x < kSwapRightFrom - 1 && x > kSwapLeftTo ? m_w / 2 - kSwapBalloonMiddleLess
                 : x > kSwapRightFrom - 1                  ? kSwapBalloonRightX
                                                           : kSwapLeftFrom;
  const int rowTop = kSwapRowsTop + kSwapRowPitch * ((y - kSwapRowsTop) / kSwapRowPitch);
  const std::string name = record.GetDisplayName();
  std::string text = name;
  if (record.m_optionCount > 0 && record.m_count <= 1) {
    text = FormatMessageText(GetMsgString(kMsgOptionsBalloon), {name, record.m_optionCount});
  } else if (record.m_optionCount == 0 && record.m_count > 1) {
    text = FormatMessageText(GetMsgString(kMsgCountBalloon), {name, record.m_count});
  } else if (record.m_optionCount > 0) {
    text = FormatMessageText(GetMsgString(kMsgOptionsCountBalloon), {name, record.m_optionCount, record.m_count});
  }
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(text.c_str(), gx + x0, gy + rowTop - kSwapBalloonAbove, ContextGetItemNameColor(record), 0);
}

void UISwapEquipmentWnd::DrawSlots() {
  m_looks.fill(0);
  const EquipSlotState* slots = ContextEquipSlots();
  for (int i = 0; i < kSetSlots; ++i) {
    CItemRecord record;
    GetSlotItem(record, i);
    bool worn = false;
    if (record.m_index == 0 && slots) {
      // The worn item stands in for an empty set slot, unless the set already fills a slot it covers.
      if (m_page == kSpecialPage) slots->GetEquipSlotItem(record, i);
      else ContextGetEquipSlotOrAmmoItem(record, i);
      int32_t covered[3] = {-1, -1, -1};
      EquipSlotState::GetEquipSlotIndices(record.m_wearState, covered);
      for (int32_t slot : covered) {
        CItemRecord inSet;
        GetSlotItem(inSet, slot);
        if (slot >= 0 && inSet.m_index != 0) record = CItemRecord();
      }
      worn = true;
    }
    if (record.m_index == 0 || record.m_count != 1) continue;
    for (size_t look = 0; look < m_looks.size(); ++look) {
      if (kLookSlots[look] == i) m_looks[look] = record.m_equipWordA;
    }
    const SlotSpot spot = SpotOf(i);
    if (worn) {
      std::string path;
      ItemPaths::GetItemIconPath(record.m_itemNumber.c_str(), path, true);
      if (CBitmapRes* icon = LoadUIBitmap(path)) DrawBitmap(spot.iconX, spot.iconY, icon, true);
    } else {
      DrawItemIconByRecord(spot.iconX, spot.iconY, record, false);
    }
    DrawItemName(spot.nameX, spot.nameY, kSwapNameWidth, record, kSwapTextHeight);
  }
}

void UISwapEquipmentWnd::DrawAmmunition() {
  const PlayerState* player = ContextPlayer();
  const ItemListState* lists = ContextItemLists();
  if (!player || !lists) return;
  CItemRecord ammo;
  lists->GetInventoryItem(ammo, player->m_ammoInventoryIndex);
  if (ammo.m_index == 0) return;
  DrawItemIconByRecord(m_w / 2 - kSwapAmmoIconLess, kSwapAmmoIconY, ammo, false);
  DrawItemNameLine(m_w / 2 - kSwapAmmoIconLess, kSwapAmmoNameY, ammo, 0, false);
}

void UISwapEquipmentWnd::OnDraw() {
  FillRect(0, 0, m_w, m_h, kSwapClear);
  const char* back = m_page == kSpecialPage ? "equipwin_special_change.bmp" : "equipwin_bg2_change.bmp";
  if (CBitmapRes* picture = LoadUIBitmap(SwapPicture(back))) DrawBitmap(0, 0, picture, true);
  const char* title = GetMsgString(kMsgSwapTitle);
  const int titleWidth = GetTextWidth(title, 0, 0, kSwapTextHeight, 0);
  TextOut(kSwapTitleCentre - titleWidth / 2, kSwapTitleY, title, 0, 0, kSwapTextHeight, kSwapTitleColour, 0);
  DrawSlots();
  DrawCharacter();
  DrawAmmunition();
}

void UISwapEquipmentWnd::DrawCharacter() {
  PlayerState* player = ContextPlayer();
  if (!player) return;
  FuncDrawWNDChar character(this, m_w / 2 + 1, m_h - kSwapCharacterBelow, static_cast<uint8_t>(player->GetSex()),
                            static_cast<int16_t>(player->GetPlayerDisplayJob()), 0,
                            static_cast<int16_t>(player->m_headStyle), static_cast<int16_t>(m_looks[0]),
                            static_cast<int16_t>(m_looks[1]), static_cast<int16_t>(m_looks[2]), m_looks[3], 0, 0,
                            player->m_bodyPalette, player->m_headPalette, 0, 0, static_cast<int32_t>(m_createdAt));
  character.Draw(false);
}
