#include "windows/item/itemdeallocknotice.h"

#include <string>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/windowparts.h"

namespace {

constexpr int kNoticeCloseX = 229;
constexpr int kNoticeCloseY = 4;
constexpr int kNoticeTextY = 5;
constexpr int kNoticeFont = 12;
constexpr uint32_t kNoticeWhite = 0x00FFFFFF;

}  // namespace

std::string InventoryPicturePath(const char* name) { return std::string(kUIFolder) + "inventory\\" + name; }

UINoticeMessageBox_LockSellItem::UINoticeMessageBox_LockSellItem() : m_createdAt(plat::Clock().Milliseconds()) {}

void UINoticeMessageBox_LockSellItem::OnCreate(int, int) {
  const std::string close = InventoryPicturePath("bt_close.bmp");
  wndparts::AddButton(this, new UIBitmapButton(), kBtnClose, kNoticeCloseX, kNoticeCloseY, close, close, close);
}

void UINoticeMessageBox_LockSellItem::OnProcess() {
  // The difference of the unsigned times stays right across the clock's wrap.
  if (plat::Clock().Milliseconds() - m_createdAt > m_lifeMs) {
    HandleMessage(this, kWndMsgCommand, kBtnClose, 0, 0, 0);
  }
}

void UINoticeMessageBox_LockSellItem::OnDraw() {
  if (CBitmapRes* picture = LoadUIBitmap(InventoryPicturePath("popup_itemDeal_lock.bmp")))
    DrawBitmap(0, 0, picture, true);
  TextOutCentered(0, kNoticeTextY, GetMsgString(kMsgNotice), m_w, 0, kNoticeFont, kNoticeWhite, 0);
}

int64_t UINoticeMessageBox_LockSellItem::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2,
                                                       intptr_t a3, intptr_t a4) {
  // The inventory owns the notice and takes it away; nothing of it is touched after this.
  if (message == kWndMsgCommand && a1 == kBtnClose) {
    if (m_parent) return m_parent->HandleMessage(this, kWndMsgCommand, kBtnClose, 0, 0, 0);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
