// The upgrade box: its script's answers, the one target chosen and given back, the request and the
// drawing.
#include <string>
#include <vector>

#include "context/contextlua.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "network/packetids.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itemdrag.h"
#include "windows/shop/riveroboxwnd.h"

REGISTER_WINDOW(UIRiveroUpgradeBoxWnd::kWindowId, UIRiveroUpgradeBoxWnd);

namespace {

constexpr int kTargetX = 101;
constexpr int kTargetY = 165;
constexpr int kTargetSize = 24;
constexpr int kTargetBalloonY = 145;
constexpr int kUpgradeTextX = 35;
constexpr int kUpgradeTextWidth = 156;

}  // namespace

UIRiveroUpgradeBoxWnd::~UIRiveroUpgradeBoxWnd() {
  m_target = CItemRecord();
  dialogparts::SendPacket({static_cast<uint8_t>(kPacket0AB5), static_cast<uint8_t>(kPacket0AB5 >> 8)});
}

void UIRiveroUpgradeBoxWnd::LoadBoxInfo(int32_t boxItem) {
  m_boxItem = boxItem;
  CItemRecord box;
  box.SetItemNumber(boxItem);
  m_title = riverobox::DisplayName(box);
  if (m_list) {
    m_list->m_minRefine = AskScript(kTable, "get_min_need_refine", boxItem);
    m_list->m_maxRefine = AskScript(kTable, "get_max_need_refine", boxItem);
    m_list->m_minOptions = AskScript(kTable, "get_min_need_option_num", boxItem);
  }
  if (CLuaBridge* bridge = ContextLuaBridge()) bridge->CallFunction(kTable, "set_resource_item_list", "d", boxItem);
  if (m_list) m_list->HandleMessage(this, riverobox::kMsgBuildRows, 0, 0, 0, 0);
  m_source = AskScriptText(kTable, "get_need_source_string", boxItem);
  Invalidate();
}

void UIRiveroUpgradeBoxWnd::AddResourceItem(int32_t itemNumber) {
  if (m_list) m_list->AddResourceItem(itemNumber, 1);
}

bool UIRiveroUpgradeBoxWnd::MoveAllowed() const { return m_list && m_list->FindSelectedRow() && m_target.m_index == 0; }

void UIRiveroUpgradeBoxWnd::ChooseTarget(int32_t index) {
  if (m_target.m_index != 0 || !m_list || !m_list->TakeRow(index)) return;
  CItemRecord entry = riverobox::InventoryEntry(index);
  if (entry.m_index == 0) return;
  entry.m_name = riverobox::DisplayName(entry);
  m_target = entry;
  Invalidate();
}

void UIRiveroUpgradeBoxWnd::ReturnTarget(int32_t index) {
  if (m_target.m_index == 0 || m_target.m_index != index) return;
  m_target = CItemRecord();
  Invalidate();
  if (m_list) m_list->AddInventoryItem(index);
}

void UIRiveroUpgradeBoxWnd::SendUpgrade() {
  std::vector<uint8_t> packet(8);
  StoreLE16(packet.data(), kPacket0AB6);
  StoreLE32(packet.data() + 2, static_cast<uint32_t>(m_boxItem));
  StoreLE16(packet.data() + 6, static_cast<uint16_t>(m_target.m_index));
  dialogparts::SendPacket(std::move(packet));
  SetRequestPending(1);
}

bool UIRiveroUpgradeBoxWnd::InTargetSquare(int x, int y) const {
  return m_target.m_index != 0 && x >= kTargetX && x <= kTargetX + kTargetSize && y >= kTargetY &&
         y <= kTargetY + kTargetSize;
}

void UIRiveroUpgradeBoxWnd::OnLButtonDown(int x, int y) {
  if (y <= 16) UIFrameWnd::OnLButtonDown(x, y);
  if (InTargetSquare(x, y)) StartItemDrag(riverobox::kDragFromBoxEntry, m_target, 1);
}

void UIRiveroUpgradeBoxWnd::OnLButtonDblClk(int x, int y) {
  if (InTargetSquare(x, y)) HandleMessage(this, riverobox::kMsgTakeSet, m_target.m_index, 0, 0, 0);
}

void UIRiveroUpgradeBoxWnd::OnMouseHover(int x, int y) {
  UIFrameWnd::OnMouseHover(x, y);
  CMode* mode = CModeRunner::CurrentMode();
  if (!InTargetSquare(x, y) || !mode) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(m_target.m_name.c_str(), gx + kTargetX, gy + kTargetBalloonY, 0xFFFFFFFF, 0);
}

void UIRiveroUpgradeBoxWnd::OnRButtonDown(int x, int y) {
  UIWindows* mgr = InstanceUIWindows();
  if (!InTargetSquare(x, y) || !mgr) return;
  if (UIWindow* detail = mgr->CreateWindowById(kWindowIdItemCollection)) {
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&m_target), 0, 0, 0);
  }
}

void UIRiveroUpgradeBoxWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (m_target.m_index == 0 && drag && drag->Kind() == riverobox::kDragFromRow) {
    HandleMessage(this, riverobox::kMsgChooseTarget, drag->Index(), 0, 0, 0);
  }
  EndItemDrag();
}

int64_t UIRiveroUpgradeBoxWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, riverobox::kCmdCancel, kWindowId)) return 0;
  switch (message) {
    case kWndMsgCommand:
      if (a1 == riverobox::kCmdUpgrade) {
        if (m_target.m_index != 0 && !m_requestPending) SendUpgrade();
      } else if (a1 == riverobox::kCmdMove) {
        if (const UIIngredientInfoWnd* row = m_list ? m_list->FindSelectedRow() : nullptr) {
          HandleMessage(this, riverobox::kMsgChooseTarget, row->m_item.m_index, 0, 0, 0);
        }
      } else {
        break;
      }
      return 0;
    case riverobox::kMsgBuildRows: LoadBoxInfo(static_cast<int32_t>(a1)); return 0;
    case riverobox::kMsgChooseTarget: ChooseTarget(static_cast<int32_t>(a1)); return 0;
    case riverobox::kMsgTakeSet: ReturnTarget(static_cast<int32_t>(a1)); return 0;
    case riverobox::kMsgNotice:
      if (a1) Notice(reinterpret_cast<const char*>(a1));
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIRiveroUpgradeBoxWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUIBitmapIfPresent(riverobox::Bitmap("bg_riveroUpgrade.bmp")), true);
  DrawTexts(kUpgradeTextX, kUpgradeTextWidth);
  if (m_target.m_index != 0) DrawItemIconByRecord(kTargetX, kTargetY, m_target, false);
  DrawNotice();
}
