#include "windows/character/uiexchangewnd.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "context/equipslotstate.h"
#include "context/playerstate.h"
#include "context/tradestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/mapchat/newchatwnd.h"

REGISTER_WINDOW(UIExchangeWnd::kWindowId, UIExchangeWnd);

namespace {

// The drag record's fields that a drop on the trade window reads.
constexpr int kTradeDragKind = 0;
constexpr int kTradeDragCount = 4;

constexpr int kTradeCancelX = 510;
constexpr int kTradeMoneyX = 145;
constexpr int kTradeMoneyY = 330;
constexpr int kTradeMoneyWidth = 88;
constexpr int kTradeMoneyHeight = 16;
constexpr int kTradeMoneyMaxBytes = 13;
constexpr int kTradeMoneyGrey = 232;
constexpr int kTradeCheckX = 105;
constexpr int kTradeCheckRise = 19;
constexpr int kTradeCheckWidth = 48;
constexpr int kTradeCheckHeight = 12;
constexpr int kTradeGoneX = 129;
constexpr int kTradeGoneY = 500;
// Enter does nothing in the trade window.
constexpr int32_t kTradeEnterCommand = 545;

}  // namespace

void UIExchangeWnd::OnCreate(int, int height) {
  HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
  m_ownLocked = m_partnerLocked = m_okPressed = m_tradePressed = m_cancelPressed = 0;
  const int y = height - kButtonRise;
  m_okButton = dialogparts::AddDialogButton(*this, kBtnOk, kOkButtonX, y, "btn_ok");
  m_tradeButton = dialogparts::AddDialogButton(*this, kBtnTrade, kTradeButtonX, y, "btn_exchange");
  m_cancelButton = dialogparts::AddDialogButton(*this, kBtnCancel, kTradeCancelX, y, "btn_cancel");
  LayoutButtons();
  m_moneyEdit = new UIEditCtrl();
  m_moneyEdit->Create(kTradeMoneyWidth, kTradeMoneyHeight);
  m_moneyEdit->Move(kTradeMoneyX, kTradeMoneyY);
  m_moneyEdit->m_maxLength = kTradeMoneyMaxBytes;
  m_moneyEdit->SetBackColor(kTradeMoneyGrey, kTradeMoneyGrey, kTradeMoneyGrey);
  m_moneyEdit->SetText("0");
  AddChild(m_moneyEdit);
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(m_moneyEdit);
  m_moneyEdit->SelectAll();
  m_screenshotBox = new UICheckBox();
  m_screenshotBox->Create(kTradeCheckWidth, kTradeCheckHeight);
  const std::string folder = kUIFolder;
  m_screenshotBox->SetBitmaps(folder + "checkbox_1.bmp", folder + "checkbox_0.bmp");
  m_screenshotBox->Move(kTradeCheckX, height - kTradeCheckRise);
  m_screenshotBox->SetCheckQuiet(m_screenshotOption ? 1 : 0);
  AddChild(m_screenshotBox);
  m_enterCommandId = kTradeEnterCommand;
}

int UIExchangeWnd::ButtonOffset(int32_t id) const {
  if (id == kBtnOk) return m_ownLocked ? kHiddenOffset : 0;
  if (id == kBtnTrade) return m_ownLocked && m_partnerLocked && !m_tradePressed ? 0 : kHiddenOffset;
  return 0;
}

void UIExchangeWnd::LayoutButtons() {
  const int y = GetHeight() - kButtonRise;
  if (m_okButton) m_okButton->Move(kOkButtonX, y + ButtonOffset(kBtnOk));
  if (m_tradeButton) m_tradeButton->Move(kTradeButtonX, y + ButtonOffset(kBtnTrade));
  if (m_cancelButton) m_cancelButton->Move(kTradeCancelX, y + ButtonOffset(kBtnCancel));
}

void UIExchangeWnd::DropMoneyEdit() {
  if (!m_ownLocked || !m_moneyEdit) return;
  UIWindows* windows = InstanceUIWindows();
  if (windows && windows->GetFocus() == m_moneyEdit) windows->SetFocus(nullptr);
  m_moneyEdit->Move(kTradeGoneX, kTradeGoneY);
  m_moneyEdit = nullptr;
  if (UIWindow* chat = windows ? windows->FindWindowById(kWindowIdNewChat) : nullptr)
    chat->HandleMessage(nullptr, UINewChatWnd::kMsgFocusChatEdit, 0, 0, 0, 0);
  Invalidate();
}

void UIExchangeWnd::RefillItems() {
  m_ownItems.clear();
  m_partnerItems.clear();
  if (const EquipSlotState* slots = ContextEquipSlots()) {
    for (int i = 0; i < EquipSlotState::kSlotCount; ++i) {
      if (slots->m_myExchangeSlots[i].m_count != 0) m_ownItems.push_back(slots->m_myExchangeSlots[i]);
      if (slots->m_partnerExchangeSlots[i].m_count != 0) m_partnerItems.push_back(slots->m_partnerExchangeSlots[i]);
    }
  }
  Invalidate();
}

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
  // The drag stays open until the item count window answers with message 38.
  dialogparts::AskItemAmount(kAmountForTrade, 0);
}

void UIExchangeWnd::OnMouseWheel(int) { HandleMessage(this, kMsgIgnored, 0, 0, 0, 0); }

void UIExchangeWnd::PressOk() {
  if (m_okPressed) return;
  if (m_moneyEdit) {
    int64_t amount = 0;
    if (!ReadMoneyText(amount)) return;
    const PlayerState* player = ContextPlayer();
    const EquipSlotState* slots = ContextEquipSlots();
    const int64_t money = player ? player->m_money : 0;
    const int64_t offered = slots ? slots->m_myExchangeAmount : 0;
    dialogparts::SendToMode(kReqTradeAddItem, 0, static_cast<intptr_t>(offered + std::min(amount, money)));
    DropMoneyEdit();
  }
  dialogparts::SendToMode(kReqTradeLock);
  m_okPressed = 1;
}

void UIExchangeWnd::PressTrade() {
  if (m_tradePressed) return;
  if (m_screenshotOption) {
    const std::string label = FormatMessageText(GetMsgString(kMsgScreenshotLabel), {m_partnerName});
    dialogparts::SendToMode(kModeMsgScreenshot, reinterpret_cast<intptr_t>(label.c_str()));
  }
  dialogparts::SendToMode(kReqTradeCommit);
  m_tradePressed = 1;
  LayoutButtons();
}

void UIExchangeWnd::OnCommand(intptr_t id, intptr_t a2) {
  switch (id) {
    case kBtnOk: PressOk(); return;
    case kBtnCancel:
      if (m_cancelPressed) return;
      dialogparts::SendToMode(kReqTradeCancel);
      m_cancelPressed = 1;
      return;
    case kBtnScreenshot: m_screenshotOption = a2 != 0 ? 1 : 0; return;
    case kBtnTrade: PressTrade(); return;
    default: return;
  }
}

int64_t UIExchangeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: OnCommand(a1, a2); return 0;
    case kMsgIgnored: return 0;
    case kWndMsgRefreshData: RefillItems(); return 0;
    case kMsgOfferDragged:
      if (const UIDraggedItem* drag = ActiveDrag())
        dialogparts::SendToMode(kReqTradeAddItem, drag->Index(), drag->Count());
      dialogparts::SendToMode(kReqEndDrag);
      return 0;
    case kMsgPartner: {
      const char* name = reinterpret_cast<const char*>(a1);
      m_partnerName = name ? name : "";
      m_partnerCharId = static_cast<int32_t>(a2);
      m_partnerLevel = static_cast<int16_t>(a3);
      return 0;
    }
    case kMsgOwnLocked:
      m_ownLocked = 1;
      DropMoneyEdit();
      LayoutButtons();
      Invalidate();
      return 0;
    case kMsgPartnerLocked:
      m_partnerLocked = 1;
      DropMoneyEdit();
      LayoutButtons();
      Invalidate();
      return 0;
    case kWndMsgRestoreState:
      if (a1 && a2 > 0) Restore({reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)});
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

UIStateRecords UIExchangeWnd::GetStateRecords() {
  UIStateRecords records;
  AddStateRecord(records, kTagStart);
  AddStateInt32(records, kTagCharId, m_partnerCharId);
  const uint8_t level[2] = {static_cast<uint8_t>(m_partnerLevel & 0xFF),
                            static_cast<uint8_t>((static_cast<uint16_t>(m_partnerLevel) >> 8) & 0xFF)};
  AddStateRecord(records, kTagLevel, level, sizeof(level));
  AddStateText(records, kTagName, m_partnerName);
  AddStateInt32(records, kTagOwnLocked, m_ownLocked);
  AddStateInt32(records, kTagPartnerLocked, m_partnerLocked);
  AddStateInt32(records, kTagOkPressed, m_okPressed);
  AddStateInt32(records, kTagTradePressed, m_tradePressed);
  AddStateInt32(records, kTagCancelPressed, m_cancelPressed);
  AddStateRecord(records, kTagEnd);
  return records;
}

void UIExchangeWnd::Restore(std::span<const uint8_t> records) {
  int32_t charId = 0;
  int32_t level = 0;
  const auto apply = [&](uint16_t tag, std::span<const uint8_t> payload) {
    switch (tag) {
      case kTagCharId: charId = StatePayloadInt32(payload, charId); return;
      case kTagLevel: {
        // Two bytes, the level; a shorter record keeps what was read before.
        uint8_t bytes[2] = {static_cast<uint8_t>(level & 0xFF), static_cast<uint8_t>((level >> 8) & 0xFF)};
        std::copy_n(payload.begin(), std::min<size_t>(payload.size(), sizeof(bytes)), bytes);
        level = static_cast<int16_t>(bytes[0] | bytes[1] << 8);
        return;
      }
      case kTagName: {
        const std::string name = StatePayloadText(payload);
        HandleMessage(nullptr, kMsgPartner, reinterpret_cast<intptr_t>(name.c_str()), charId, level, 0);
        return;
      }
      case kTagOwnLocked:
        m_ownLocked = StatePayloadInt32(payload, m_ownLocked);
        if (m_ownLocked) HandleMessage(nullptr, kMsgOwnLocked, 0, 0, 0, 0);
        return;
      case kTagPartnerLocked:
        m_partnerLocked = StatePayloadInt32(payload, m_partnerLocked);
        if (m_partnerLocked) HandleMessage(nullptr, kMsgPartnerLocked, 0, 0, 0, 0);
        return;
      case kTagOkPressed: m_okPressed = StatePayloadInt32(payload, m_okPressed); return;
      case kTagTradePressed:
        m_tradePressed = StatePayloadInt32(payload, m_tradePressed);
        LayoutButtons();
        return;
      case kTagCancelPressed: m_cancelPressed = StatePayloadInt32(payload, m_cancelPressed); return;
      default: return;
    }
  };
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  if (!NextTaggedRecord(records, offset, tag, payload) || tag != kTagStart) return;
  while (NextTaggedRecord(records, offset, tag, payload)) {
    // The end record refreshes the offers; a block cut before it leaves them as they are.
    if (tag == kTagEnd) {
      HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
      return;
    }
    apply(tag, payload);
  }
}
