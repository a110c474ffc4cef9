#include "windows/character/uiexchangewnd.h"

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowfactory.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIExchangeWnd::kWindowId, UIExchangeWnd);

namespace {

// The drag record's fields that a drop on the trade window reads.
constexpr int kTradeDragKind = 0;
constexpr int kTradeDragCount = 4;

}  // namespace

void UIExchangeWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (m_ownLocked || !drag || drag->fields.words[kTradeDragKind] != kDragInventory) {
    dialogparts::SendToMode(kReqEndDrag);
    return;
  }
  if (drag->fields.words[kTradeDragCount] == 1) {
    HandleMessage(this, kMsgOfferDragged, 0, 0, 0, 0);
    return;
  }
  dialogparts::AskItemAmount(kAmountForTrade, 0);
}

int64_t UIExchangeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message != kMsgOfferDragged) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (const UIDraggedItem* drag = ActiveDrag()) {
    dialogparts::SendToMode(kReqTradeAddItem, drag->Index(), drag->Count());
  }
  dialogparts::SendToMode(kReqEndDrag);
  return 0;
}
