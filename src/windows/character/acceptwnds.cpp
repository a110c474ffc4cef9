#include "windows/character/acceptwnds.h"

#include "context/itemliststate.h"
#include "context/tradestate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "ui/controls/textviewer.h"
#include "ui/recordedcommand.h"
#include "ui/skinmgr.h"
#include "ui/uihooks.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/chooserparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIChooseSellBuyWnd::kWindowId, UIChooseSellBuyWnd);
REGISTER_WINDOW(UIExchangeAcceptWnd::kWindowId, UIExchangeAcceptWnd);

namespace {

constexpr int kAcceptViewerX = 10;
constexpr int kAcceptViewerY = 22;
constexpr int kAcceptViewerMargin = 20;
constexpr int kAcceptViewerBottom = 55;
constexpr int kAcceptDialogChipX = 2;
constexpr int kAcceptDialogChipY = 2;
constexpr int kAcceptButtonY = 96;
constexpr int kAcceptWidth = 280;
constexpr int kAcceptHeight = 120;
constexpr int kAcceptDefaultPlace = 200;
// The services whose partner line leaves out the code, and whose level is written "Nv.".
constexpr int32_t kServiceWithoutCode = kServiceIndonesia;
constexpr int32_t kServiceLevelAsNv = kServiceBrazil;
constexpr int kShopWindowsOfChooser[] = {kWindowIdItemShop, kWindowIdItemPurchase, kWindowIdItemSell};

void CloseAcceptWindow(int id) { wndparts::CloseWindowOf(id); }

void AcceptEmptyShopLists() {
  if (ItemListState* lists = ContextItemLists()) lists->ClearShopLists();
}

// Closing the chooser, however it goes, tells the mode the shop closed.
bool CloseChooserWindow(UIWindows& mgr, int id) {
  dialogparts::SendToMode(kReqRequest9D4);
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdChooseSellBuy, CloseChooserWindow);

// ---- The chooser ----

void UIChooseSellBuyWnd::AddTextViewer(int width, int height) {
  m_textViewer = new UITextViewer();
  m_textViewer->Init(kAcceptViewerX, kAcceptViewerY, width - kAcceptViewerMargin, height - kAcceptViewerBottom, 0);
  int red = 0;
  int green = 0;
  int blue = 0;
  GetColorChip(kAcceptDialogChipX, kAcceptDialogChipY, red, green, blue);
  m_textViewer->m_backRed = static_cast<uint32_t>(red);
  m_textViewer->m_backGreen = static_cast<uint32_t>(green);
  m_textViewer->m_backBlue = static_cast<uint32_t>(blue);
  AddChild(m_textViewer);
}

void UIChooseSellBuyWnd::ClearQuestion() {
  m_shownName.clear();
  if (m_textViewer) m_textViewer->ResetContent();
}

void UIChooseSellBuyWnd::ShowText(const std::string& text, int width) {
  if (m_textViewer)
    m_textViewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(text.c_str()), width, 0, 0);
}

void UIChooseSellBuyWnd::ShowNamedQuestion(const std::string& name, int messageId) {
  ClearQuestion();
  m_shownName = name;
  ShowText("(" + name + ")" + GetMsgString(messageId));
}

void UIChooseSellBuyWnd::ShowQuestion(int messageId) {
  ClearQuestion();
  ShowText(GetMsgString(messageId));
}

void UIChooseSellBuyWnd::OnCreate(int width, int height) {
  dialogparts::AddDialogButton(*this, kBtnBuy, 144, kAcceptButtonY, "btn_buy");
  dialogparts::AddDialogButton(*this, kBtnSell, 189, kAcceptButtonY, "btn_sell");
  dialogparts::AddDialogButton(*this, kBtnCancel, 234, kAcceptButtonY, "btn_cancel");
  m_enterCommandId = kBtnBuy;
  AddTextViewer(width, height);
  ShowText(GetMsgString(kMsgChooserText));
}

void UIChooseSellBuyWnd::OnDraw() { dialogparts::DrawMessagePanel(*this); }

int64_t UIChooseSellBuyWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: {
      RecordCommandValues(*this, a1, a2, a3, a4);
      // A hidden chooser already handed the shop on: its buttons do nothing more.
      if (!GetShow()) return 0;
      const int32_t npc = m_subjectId;
      if (a1 == kBtnCancel) {
        dialogparts::SendToMode(kReqCloseShopWindows);
        CloseAcceptWindow(kWindowId);
      } else if (a1 == kBtnSell || a1 == kBtnBuy) {
        dialogparts::SendToMode(a1 == kBtnSell ? kReqNpcChooseSell : kReqNpcChooseBuy, npc);
        SetShow(0);
      } else {
        return 0;
      }
      AcceptEmptyShopLists();
      return 0;
    }
    case kWndMsgOwnerActor: m_subjectId = static_cast<int32_t>(a1); return 0;
    case kWndMsgRestoreState:
      if (a1 && a2 > 0) Restore({reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)});
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

UIStateRecords UIChooseSellBuyWnd::GetStateRecords() { return EmptyStateBlock(kTagStart, kTagEnd); }

void UIChooseSellBuyWnd::Restore(std::span<const uint8_t> records) {
  // Only a block that opens with the start record and has its end counts; it holds no rows.
  if (!chooserparts::ReadRows(records, kTagStart, kTagEnd, kTagEnd, [](const char*) {})) return;
  GetUIHooks().resumeNpcConversation();
  HandleMessage(nullptr, kWndMsgOwnerActor, 0, 0, 0, 0);
  for (int id : kShopWindowsOfChooser) CloseAcceptWindow(id);
}

// ---- The trade request ----

void UIExchangeAcceptWnd::OnCreate(int width, int height) {
  dialogparts::AddOkAndCancel(*this);
  m_enterCommandId = kBtnOk;
  AddTextViewer(width, height);
  ShowText(kPlaceholder);
}

void UIExchangeAcceptWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

void UIExchangeAcceptWnd::TakeAnswer(int windowId, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4, bool recorded,
                                     const std::function<void(bool ok)>& answer) {
  if (recorded) RecordCommandValues(*this, a1, a2, a3, a4);
  if (a1 != kBtnOk && a1 != kBtnCancel) return;
  // The window goes first: the answer may open the next question in its place.
  CloseAcceptWindow(windowId);
  answer(a1 == kBtnOk);
}

void UIExchangeAcceptWnd::RestoreName(intptr_t a1, intptr_t a2, uint16_t start, uint16_t nameTag,
                                      const std::function<void(const std::string&)>& fn) {
  if (!a1 || a2 <= 0) return;
  const std::span<const uint8_t> records(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2));
  ReadWindowStateBlock(records, start, [&](uint16_t tag, std::span<const uint8_t> payload) {
    if (tag == nameTag) fn(StatePayloadText(payload));
  });
}

std::string UIExchangeAcceptWnd::PartnerCode(uint32_t characterId) {
  std::string digits = std::to_string(characterId);
  for (char& c : digits) c = kCodeLetters[c - '0'];
  return digits;
}

std::string UIExchangeAcceptWnd::PartnerLine(int32_t characterId, int32_t level) {
  std::string line;
  if (ClientInfo.ServiceType != kServiceWithoutCode) line = "PN : " + PartnerCode(static_cast<uint32_t>(characterId));
  line += ClientInfo.ServiceType == kServiceLevelAsNv ? "     Nv." : "     Lv.";
  return line + std::to_string(level);
}

void UIExchangeAcceptWnd::ShowTradeRequest(const char* name, int32_t characterId, int32_t level) {
  ClearQuestion();
  m_shownName = name ? name : "";
  ShowText("(" + m_shownName + ")" + GetMsgString(kMsgTradeQuestion), kQuestionLimit);
  if (characterId > 0 && level >= kLevelLowest && level <= kLevelHighest)
    ShowText(PartnerLine(characterId, level), kQuestionLimit);
}

int64_t UIExchangeAcceptWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      RecordCommandValues(*this, a1, a2, a3, a4);
      if (a1 != kBtnOk && a1 != kBtnCancel) return 0;
      CloseAcceptWindow(kWindowId);
      dialogparts::SendToMode(kReqTradeAnswer, a1 == kBtnOk ? kAnswerAccept : kAnswerRefuse);
      return 0;
    case kWndMsgSetUp:
      m_savedRect = reinterpret_cast<int32_t*>(a1);
      if (m_savedRect) {
        dialogparts::FitSavedRect(m_savedRect, kAcceptWidth, kAcceptHeight, kAcceptDefaultPlace, kAcceptDefaultPlace);
        Move(m_savedRect[0], m_savedRect[1]);
      }
      return 0;
    case kMsgTradeOffered:
      ShowTradeRequest(reinterpret_cast<const char*>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3));
      return 0;
    case kWndMsgRestoreState:
      if (a1 && a2 > 0) Restore({reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)});
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

UIStateRecords UIExchangeAcceptWnd::NameRecords(uint16_t start, uint16_t nameTag) const {
  UIStateRecords records;
  AddStateRecord(records, start);
  AddStateText(records, nameTag, m_shownName);
  AddStateRecord(records, static_cast<uint16_t>(start + 1));
  return records;
}

UIStateRecords UIExchangeAcceptWnd::GetStateRecords() { return NameRecords(kTagStart, kTagName); }

void UIExchangeAcceptWnd::Restore(std::span<const uint8_t> records) {
  ReadWindowStateBlock(records, kTagStart, [this](uint16_t tag, std::span<const uint8_t> payload) {
    if (tag != kTagName) return;
    const std::string name = StatePayloadText(payload);
    HandleMessage(nullptr, kMsgTradeOffered, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
    TradeState.m_partnerName = name;
  });
}
