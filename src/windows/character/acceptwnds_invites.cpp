// The accept dialogs that follow the trade request: invitations, proposals, the place designation,
// the bind-on-equip and the synthesis questions, with their answers to the game mode.
#include <string>

#include "context/itemliststate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/acceptwnds.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIJoinPartyAcceptWnd::kWindowId, UIJoinPartyAcceptWnd);
REGISTER_WINDOW(UIJoinGuildAcceptWnd::kWindowId, UIJoinGuildAcceptWnd);
REGISTER_WINDOW(UIAllyGuildAcceptWnd::kWindowId, UIAllyGuildAcceptWnd);
REGISTER_WINDOW(UICoupleAcceptWnd::kWindowId, UICoupleAcceptWnd);
REGISTER_WINDOW(UIBabyAcceptWnd::kWindowId, UIBabyAcceptWnd);
REGISTER_WINDOW(UIBabyAcceptWnd2::kWindowId, UIBabyAcceptWnd2);
REGISTER_WINDOW(UIJoinFriendAcceptWnd::kWindowId, UIJoinFriendAcceptWnd);
REGISTER_WINDOW(UIStarPlaceAcceptWnd::kWindowId, UIStarPlaceAcceptWnd);
REGISTER_WINDOW(UIYourItemWnd::kWindowId, UIYourItemWnd);
REGISTER_WINDOW(UIMixAcceptWnd::kWindowId, UIMixAcceptWnd);

namespace {

constexpr intptr_t kInviteYes = 1;
constexpr intptr_t kInviteNo = 0;
constexpr intptr_t InviteAnswer(bool ok) { return ok ? kInviteYes : kInviteNo; }
constexpr int kMixShopWindows[] = {kWindowIdItemShop2, kWindowIdItemSell2};

std::string InviteText(intptr_t value) {
  const char* text = reinterpret_cast<const char*>(value);
  return text ? text : "";
}

void CloseInviteWindow(int id) { wndparts::CloseWindowOf(id); }

}  // namespace

void acceptinvite::Send(const AcceptInvite& invite, int32_t subject, intptr_t /*okValue*/, bool ok) {
  dialogparts::SendToMode(invite.request, subject, InviteAnswer(ok));
}

void acceptinvite::ToGuild(const AcceptInvite& invite, int32_t subject, intptr_t okValue, bool ok) {
  if (ok) {
    for (int guildWindow : kGuildWindowsOfInvite) CloseInviteWindow(guildWindow);
  }
  Send(invite, subject, okValue, ok);
}

void acceptinvite::AskAgain(const AcceptInvite& invite, int32_t subject, intptr_t okValue, bool ok) {
  if (!ok) {
    Send(invite, subject, okValue, ok);
    return;
  }
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* again = windows ? windows->CreateWindowById(UIBabyAcceptWnd2::kWindowId) : nullptr)
    again->HandleMessage(nullptr, UIBabyAcceptWnd2::kMsgPropose, kBtnOk, okValue, 0, 0);
}

int64_t UINamedInviteWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  const AcceptInvite& invite = *m_invite;
  if (message == kWndMsgCommand) {
    // The answer runs once the window is gone: it keeps the invitation (static data) and the id only.
    TakeAnswer(invite.windowId, a1, a2, a3, a4, invite.recorded,
               [&invite, id = m_subjectId, a2](bool ok) { invite.answer(invite, id, a2, ok); });
    return 0;
  }
  if (message == invite.setUpMessage) {
    m_subjectId = static_cast<int32_t>(a1);
    std::string name = InviteText(a2);
    if (const CForbiddenWordFilter* filter = invite.filtered ? InstanceCForbiddenWordFilter() : nullptr)
      filter->Filter(name);
    ShowNamedQuestion(name, invite.question);
    return 0;
  }
  if (message == kWndMsgRestoreState) {
    if (invite.restores) {
      RestoreName(a1, a2, invite.tagStart, invite.tagName, [this, &invite](const std::string& name) {
        HandleMessage(nullptr, invite.setUpMessage, 0, reinterpret_cast<intptr_t>(name.c_str()), 0, 0);
      });
    }
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

int64_t UIBabyAcceptWnd2::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      TakeAnswer(kWindowId, a1, a2, a3, a4, true,
                 [value = m_subjectId](bool ok) { dialogparts::SendToMode(kReqBabyAnswer, value, InviteAnswer(ok)); });
      return 0;
    case kMsgPropose:
      m_subjectId = static_cast<int32_t>(a1);
      ShowQuestion(kMsgQuestion);
      return 0;
    case kWndMsgRestoreState: return 0;  // its block holds nothing to show
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

UIStateRecords UIBabyAcceptWnd2::GetStateRecords() {
  return EmptyStateBlock(kTagStart, static_cast<uint16_t>(kTagStart + 1));
}

int64_t UIJoinFriendAcceptWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      TakeAnswer(kWindowId, a1, a2, a3, a4, true, [account = m_accountId, character = m_characterId](bool ok) {
        dialogparts::SendToMode(kReqFriendAnswer, account, character, InviteAnswer(ok));
      });
      return 0;
    case kMsgRequest: {
      m_accountId = static_cast<int32_t>(a1);
      m_characterId = static_cast<int32_t>(a2);
      const std::string name = InviteText(a3);
      ClearQuestion();
      m_shownName = name;
      // The table's text is data: its conversions take the name only where one is written.
      ShowText(FormatMessageText(GetMsgString(kMsgQuestion), {name}));
      return 0;
    }
    case kWndMsgRestoreState:
      RestoreName(a1, a2, kTagStart, kTagName, [this](const std::string& name) {
        HandleMessage(nullptr, kMsgRequest, 0, 0, reinterpret_cast<intptr_t>(name.c_str()), 0);
      });
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

int64_t UIStarPlaceAcceptWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      TakeAnswer(kWindowId, a1, a2, a3, a4, true, [kind = m_placeKind](bool ok) {
        if (ok) dialogparts::SendToMode(kReqStarPlaceAnswer, kind);
      });
      return 0;
    case kMsgPlace:
      m_placeKind = static_cast<int32_t>(a1);
      ShowQuestion(m_placeKind == kKindSun ? kMsgQuestionSun : kMsgQuestion);
      return 0;
    case kWndMsgRestoreState: {
      if (!a1 || a2 <= 0) return 0;
      const std::span<const uint8_t> records(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2));
      ReadWindowStateBlock(records, kTagStart, [this](uint16_t tag, std::span<const uint8_t> payload) {
        // One byte, the kind; an empty record names none.
        if (tag == kTagKind && !payload.empty()) HandleMessage(nullptr, kMsgPlace, payload[0], 0, 0, 0);
      });
      return 0;
    }
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

UIStateRecords UIStarPlaceAcceptWnd::GetStateRecords() {
  UIStateRecords records;
  AddStateRecord(records, kTagStart);
  const auto kind = static_cast<uint8_t>(m_placeKind);
  AddStateRecord(records, kTagKind, &kind, 1);
  AddStateRecord(records, static_cast<uint16_t>(kTagStart + 1));
  return records;
}

int64_t UIYourItemWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      TakeAnswer(kWindowId, a1, a2, a3, a4, false, [index = m_inventoryIndex, mask = m_locationMask](bool ok) {
        // The mode's plain equip sends the request after its own checks (dead, the wait between two).
        if (ok) dialogparts::SendToMode(kReqEquipPlain, index, mask);
      });
      return 0;
    case kMsgConfirm:
      m_inventoryIndex = static_cast<int32_t>(a1);
      m_locationMask = static_cast<int32_t>(a2);
      ShowQuestion(kMsgQuestion);
      return 0;
    case kWndMsgRestoreState: return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

int64_t UIMixAcceptWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        for (int id : kMixShopWindows) CloseInviteWindow(id);
        dialogparts::SendToMode(kReqBuyerSell, 0);
      }
      TakeAnswer(kWindowId, a1, a2, a3, a4, false, [](bool ok) {
        if (!ok) return;
        if (ItemListState* lists = ContextItemLists()) lists->ClearShopLists();
      });
      return 0;
    case kMsgConfirm:
      m_value = static_cast<int32_t>(a1);
      ShowQuestion(kMsgQuestion);
      return 0;
    case kWndMsgRestoreState: return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
