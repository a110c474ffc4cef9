#include "ui/controls/signs.h"

#include <cstdio>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "resources/bitmapres.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uistatictext.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uistate.h"
#include "ui/uiwindows.h"

namespace {

std::string CutAtReturn(std::string text) {
  if (const size_t at = text.find('\r'); at != std::string::npos) text.resize(at);
  return text;
}

std::string SignMasked(std::string text) {
  if (CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter(); filter && filter->HasForbiddenWord(text.c_str())) {
    filter->Filter(text);
  }
  return text;
}

// "유저인터페이스\" (the interface pictures' folder).
#define KES_UI_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"

void SetCursorKind(int kind) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(kind);
}

void SendModeMessage(int message, intptr_t a1) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, a1, 0, 0, 0);
}

// Draws a bitmap of the interface folder with its colour key; its width and height, 0 when missing.
std::pair<int, int> Piece(UIWindow& window, const char* name, int x, int y) {
  CBitmapRes* bitmap = LoadControlBitmap(std::string(KES_UI_FOLDER) + name);
  if (!bitmap) return {0, 0};
  window.DrawBitmap(x, y, bitmap, true);
  return {bitmap->GetWidth(), bitmap->GetHeight()};
}

int PieceWidth(const char* name) {
  CBitmapRes* bitmap = LoadControlBitmap(std::string(KES_UI_FOLDER) + name);
  return bitmap ? bitmap->GetWidth() : 0;
}

int PieceHeight(const char* name) {
  CBitmapRes* bitmap = LoadControlBitmap(std::string(KES_UI_FOLDER) + name);
  return bitmap ? bitmap->GetHeight() : 0;
}

}  // namespace

UIStaticText* SignTextCell::Add(UIWindow& sign, UIStaticText* existing) {
  if (existing) return existing;
  auto* cell = new UIStaticText();
  cell->Create(sign.GetWidth() - kWidthLess, kHeight);
  cell->Move(kX, kY);
  cell->SetFont(0, 12, 0);
  cell->SetText("", 0);
  sign.AddChild(cell);
  return cell;
}

void SignTextCell::Show(UIStaticText* cell, const std::string& text, int fontKind) {
  if (!cell) return;
  cell->SetFont(fontKind, 12, 0);
  cell->SetTextEllipsis(text.c_str());
}

void UISignTitle::OnCreate(int, int) { m_titleText = SignTextCell::Add(*this, m_titleText); }

void UISignTitle::OnSetCursor(int, int) { SetCursorKind(2); }

void UIChatRoomTitle::OnDraw() {
  ClearDC(kColorKey);
  Piece(*this, "sysbox_lu.bmp", 0, 0);
  Piece(*this, "sysbox_ru.bmp", m_w - PieceWidth("sysbox_ru.bmp"), 0);
  const int n = (m_w - 24) / 12 + ((m_w - 24) % 12 != 0 ? 1 : 0);
  for (int i = 0; i < n; ++i) Piece(*this, "sysbox_mu.bmp", 12 * (i + 1), 0);
  const int bottomY = m_h - PieceHeight("sysbox_ld.bmp") - 6;
  Piece(*this, "sysbox_ld.bmp", 0, bottomY);
  Piece(*this, "sysbox_rd.bmp", m_w - PieceWidth("sysbox_rd.bmp"), m_h - PieceHeight("sysbox_rd.bmp") - 6);
  for (int i = 0; i < n; ++i) Piece(*this, "sysbox_md.bmp", 12 * (i + 1), m_h - PieceHeight("sysbox_md.bmp") - 6);
  Piece(*this, "sysbox_arr_l.bmp", m_w / 2 - PieceWidth("sysbox_arr_l.bmp") / 2, m_h - PieceHeight("sysbox_arr_l.bmp"));
  Piece(*this, m_room.type != 0 ? "chat_open.bmp" : "chat_close.bmp", 3, 3);
}

void UIChatRoomTitle::OnLButtonDblClk(int, int) {
  if (m_room.type == ChatRoomRecord::kTypeNoCount) return;
  if (m_room.type == 0) {
    if (UIWindow* room = InstanceUIWindows()->CreateWindowById(kChatRoomWindowId)) {
      room->HandleMessage(this, kMsgJoinRoom, m_room.roomId, 0, 0, 0);
    }
    return;
  }
  SendModeMessage(kReqJoinChatRoom, m_room.roomId);
}

int UIChatRoomTitle::ShownFontKind() const { return UIBalloonText::FontKindOfSelector(m_fontSelector); }

int64_t UIChatRoomTitle::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message == kWndMsgCommand) return 0;
  if (message != kWndMsgSetUp) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (const auto* room = reinterpret_cast<const ChatRoomRecord*>(a1)) m_room = *room;
  m_fontSelector = static_cast<int32_t>(a2);
  m_room.title = CutAtReturn(m_room.title);
  if (m_room.type == ChatRoomRecord::kTypeNoCount) {
    m_shownText = m_room.title;
  } else {
    char count[40];
    std::snprintf(count, sizeof count, " (%d/%d)", m_room.users, m_room.limit);
    m_shownText = m_room.title + count;
  }
  m_shownText = SignMasked(m_shownText);
  SignTextCell::Show(m_titleText, m_shownText, ShownFontKind());
  Invalidate();
  return 0;
}

void UIMerchantShopTitle::OnDraw() {
  ClearDC(kColorKey);
  const bool found = UIState.FoundShopOwner != 0 && UIState.FoundShopOwner == m_ownerId;
  DrawFrameBox(0, 0, m_w, m_h - 6, found ? 0x7DFAFF : 0xFFFFFF);
  DrawRoundedFrame(2, 2, m_w - 4, m_h - 10, 0xC3C3C3);
  Piece(*this, m_buying ? "buyingshop.bmp" : "shop.bmp", 3, 3);
}

void UIMerchantShopTitle::OpenShop() {
  const int32_t openWindow = m_buying ? kBuyingWindowId : kVendingWindowId;
  if (InstanceUIWindows()->FindWindowById(openWindow)) return;
  SendModeMessage(m_buying ? kReqBuyingStoreList : kReqVendingList, m_ownerId);
}

void UIMerchantShopTitle::OnLButtonDblClk(int, int) { OpenShop(); }

void UIMerchantShopTitle::OnLButtonDown(int, int) {
  if (UIState.MerchantShopSingleClick) OpenShop();
}

void UIMerchantShopTitle::OnRButtonDown(int, int) {
  if (!UIState.MerchantShopSingleClick) return;
  SendModeMessage(kReqCloseVendingWindows, m_ownerId);
  if (HasClientContext()) ContextItemLists()->ClearVendorLists();
}

int64_t UIMerchantShopTitle::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: return 0;
    case kWndMsgOwnerActor: m_ownerId = static_cast<int32_t>(a1); return 0;
    case kWndMsgSetUp: {
      const char* title = reinterpret_cast<const char*>(a1);
      m_fontSelector = static_cast<int32_t>(a2);
      m_shownText = CutAtReturn(SignMasked(title ? title : ""));
      SignTextCell::Show(m_titleText, m_shownText, UIBalloonText::FontKindOfSelector(m_fontSelector));
      Invalidate();
      return 0;
    }
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

int64_t UIEmblemWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kWndMsgSetUp) {
    m_actorId = static_cast<int32_t>(a1);
    m_guildId = static_cast<int32_t>(a2);
    return 0;
  }
  if (message == kWndMsgRefresh) {
    // The guild's emblem arrived.
    if (static_cast<int32_t>(a1) == m_guildId) Invalidate();
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

int64_t UIWordDisplayWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message == kWndMsgSetUp) {
    m_actorId = static_cast<int32_t>(a1);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
