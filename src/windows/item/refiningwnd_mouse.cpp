// The refining window's names under the pointer: while choosing, the centre slots and the material
// row name their item in a balloon, and a right click describes it (window 12); the item slot
// describes the item being refined in any state.
#include <string>

#include "context/itemliststate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "ui/uicolors.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/item/refiningwnd.h"

namespace {

constexpr int kRefineTipRowY = 35, kRefineTipCentreY = 130;
constexpr int kRefineCentreMaterialX = 81, kRefineCentreBlessingX = 161, kRefineCentreWidth = 24;
constexpr int kRefineCentreTop = 150, kRefineCentreBottom = 174;
constexpr int kRefineHoverRowLeft = 11, kRefineHoverColumnStep = 49, kRefineHoverBlessingColumn = 4;
constexpr int kRefineFirstBelowTitle = 17;

bool InRefineCentre(int left, int x, int y) {
  return x >= left && x <= left + kRefineCentreWidth && y >= kRefineCentreTop && y <= kRefineCentreBottom;
}

bool InRefinedItemSlot(int x, int y) { return x >= 109 && x <= 155 && y >= 201 && y <= 247; }

void DescribeRefineItem(const CItemRecord& record) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* description = windows ? windows->CreateWindowById(kWindowIdItemCollection) : nullptr;
  if (description)
    description->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}

}  // namespace

bool UIRefiningWnd::HitChoiceSlot(int x, int y, uint32_t& itemNumber, int& tipX, int& tipY) const {
  if (m_state != kStateChoose) return false;
  if (InRefineCentre(kRefineCentreMaterialX, x, y) && IsMaterialIndex(m_selection)) {
    itemNumber = m_materials[static_cast<size_t>(m_selection)].itemNumber;
    tipX = kRefineCentreMaterialX;
    tipY = kRefineTipCentreY;
    return true;
  }
  if (InRefineCentre(kRefineCentreBlessingX, x, y) && m_blessingOn) {
    itemNumber = kBlessingItem;
    tipX = kRefineCentreBlessingX;
    tipY = kRefineTipCentreY;
    return true;
  }
  const int32_t c = HitMaterialColumn(x, y);
  if (c < 0) return false;
  if (IsMaterialIndex(c)) {
    itemNumber = m_materials[static_cast<size_t>(c)].itemNumber;
  } else if (c == kRefineHoverBlessingColumn && m_blessingNeeded > 0) {
    itemNumber = kBlessingItem;
  } else {
    return false;
  }
  tipX = c * kRefineHoverColumnStep + kRefineHoverRowLeft;
  tipY = kRefineTipRowY;
  return true;
}

void UIRefiningWnd::OnMouseHover(int x, int y) {
  uint32_t number = 0;
  int tipX = 0, tipY = 0;
  if (!HitChoiceSlot(x, y, number, tipX, tipY)) return;
  CItemRecord record;
  record.SetItemNumber(static_cast<int32_t>(number));
  std::string name;
  record.GetTableName(name);
  if (name.empty() || name == " ") return;
  GetGlobalPos(tipX, tipY);
  if (CMode* mode = CModeRunner::CurrentMode())
    mode->ShowBalloonNotice(name.c_str(), tipX, tipY, uicolor::kBalloonWhite, 0);
}

void UIRefiningWnd::OnRButtonUp(int x, int y) {
  if (y < kRefineFirstBelowTitle) return;
  uint32_t number = 0;
  int tipX = 0, tipY = 0;
  if (HitChoiceSlot(x, y, number, tipX, tipY)) {
    const ItemListState* lists = ContextItemLists();
    CItemRecord held;
    if (lists) lists->FindInventoryItemByNumber(held, static_cast<int32_t>(number), false);
    DescribeRefineItem(held);
    return;
  }
  if (HasItem() && InRefinedItemSlot(x, y)) DescribeRefineItem(m_item);
}
