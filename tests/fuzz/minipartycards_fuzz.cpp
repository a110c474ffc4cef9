// The mini party cards follow what the server says of the party: any party list (ids that repeat,
// offline members, any roles), any saved entries (slots of any value), then any sequence of party
// refreshes, HP news of any values, removals, card menus and their choices, the card commands, cards
// let go at any screen point, rows of the party list let go anywhere, and draws. Whatever they hold,
// a refresh leaves one card per saved member of the party, and a card let go stays on a slot of the
// grid.
//
// The input is read as: a count of members, them, a count of saved entries, them, then one byte per
// action (a drop takes two 16-bit coordinates after its byte).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "context/partyqueries.h"
#include "context/partystate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "ui/minipartygrid.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/social/messengerwnd.h"
#include "windows/social/minipartywnd.h"

namespace {

constexpr int kCardsFuzzMostActions = 64;
constexpr uint8_t kCardsFuzzMostMembers = 16;
constexpr uint8_t kCardsFuzzMostEntries = 24;

void FillCardsFuzzParty(PartyState& party, LEReader& in) {
  party.m_partyList.clear();
  party.ClearMiniPartyList();
  uint8_t count = 0;
  if (!in.U8(count)) return;
  for (uint8_t m = 0; m < count % kCardsFuzzMostMembers; ++m) {
    uint8_t id = 0, flags = 0;
    if (!in.U8(id) || !in.U8(flags)) return;
    CPartyMemberRecord member;
    member.m_isValid = flags & 1;
    member.m_accountId = id % 12;  // few ids, so that members and entries meet
    member.m_name = "m" + std::to_string(id);
    member.m_isOffline = (flags >> 1) & 1;
    member.m_role = (flags >> 2) & 1;
    party.m_partyList.push_back(member);
  }
  if (!in.U8(count)) return;
  for (uint8_t e = 0; e < count % kCardsFuzzMostEntries; ++e) {
    uint8_t id = 0;
    uint32_t slot = 0;
    if (!in.U8(id) || !in.U32(slot)) return;
    party.AddMiniPartyEntry(id % 12, static_cast<int32_t>(slot));
  }
}

UIMiniPartyWnd* CardsFuzzCard(UIWindowMgr& manager, uint8_t action) {
  const auto& cards = manager.MiniPartyWindows();
  if (cards.empty()) return nullptr;
  auto it = cards.begin();
  std::advance(it, (action >> 4) % cards.size());
  return dynamic_cast<UIMiniPartyWnd*>(*it);
}

// After a refresh, one card per saved entry whose member is in the party.
bool CardsFuzzRefreshHolds(UIWindowMgr& manager, const PartyState& party) {
  std::set<int32_t> members;
  for (const UIMiniPartyBase* card : manager.MiniPartyWindows()) {
    MiniPartyEntry entry;
    if (!members.insert(card->m_memberId).second) return false;
    if (!party.FindMiniPartyInfo(entry, card->m_memberId).flag) return false;
  }
  return true;
}

void LetCardGo(UIWindowMgr& manager, UIMiniPartyWnd& card, LEReader& in) {
  uint16_t x = 0, y = 0;
  if (!in.U16(x) || !in.U16(y)) return;
  UIMiniPartyInfoWnd* info = card.GetInfo();
  const int before = card.m_slot;
  info->OnLButtonDown(1, 1);
  int gx = 0, gy = 0;
  info->GetGlobalPos(gx, gy);
  const int px = static_cast<int16_t>(x), py = static_cast<int16_t>(y);
  info->OnMouseMove(px - gx, py - gy);
  info->OnLButtonUp(px - gx, py - gy);
  if (manager.GetCapture() == info) __builtin_trap();
  // A card keeps its slot or takes one of the grid's.
  if (card.m_slot != before && (card.m_slot < 0 || card.m_slot >= miniparty::SlotCount(manager))) __builtin_trap();
}

// A row of the party list pressed and let go at the point: the copy's drop.
void LetRowGo(UIWindowMgr& manager, uint8_t action, LEReader& in) {
  uint16_t x = 0, y = 0;
  if (!in.U16(x) || !in.U16(y)) return;
  auto* list = dynamic_cast<UIMessengerGroupWnd*>(manager.CreateWindowById(kWindowIdMessenger));
  if (!list) return;
  list->Move(600, 100);
  list->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  list->OnLButtonDown(10, 17 + ((action >> 4) % 4) * list->RowHeight() + 2);
  if (UIMiniPartyBase* ghost = manager.MiniPartyDragWindow()) {
    manager.MoveMiniPartyDragWindow(static_cast<int16_t>(x), static_cast<int16_t>(y));
    int gx = 0, gy = 0;
    ghost->GetGlobalPos(gx, gy);
    ghost->OnLButtonUp(static_cast<int16_t>(x) - gx, static_cast<int16_t>(y) - gy);
  }
  list->OnLButtonUp(0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  PartyState* party = ContextParty();
  if (!manager || !party) return 0;
  manager->RemoveAllWindows();
  manager->SetScreenSize(800, 600);
  LEReader in(data, size);
  FillCardsFuzzParty(*party, in);
  manager->CreateMiniPartyWindows();
  uint8_t action = 0;
  for (int n = 0; n < kCardsFuzzMostActions && in.U8(action); ++n) {
    UIMiniPartyWnd* card = CardsFuzzCard(*manager, action);
    switch (action % 8) {
      case 0:
        manager->RebuildMiniPartyWindows();
        if (!CardsFuzzRefreshHolds(*manager, *party)) __builtin_trap();
        break;
      case 1: {
        uint32_t hp = 0, maxHp = 0;
        if (in.U32(hp) && in.U32(maxHp))
          manager->NotifyKeyedWindows((action >> 4) % 12, static_cast<int32_t>(hp), static_cast<int32_t>(maxHp));
        break;
      }
      case 2:
        if (card) card->HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0);
        break;
      case 3:
        if (card) card->HandleMessage(nullptr, kWndMsgMenuChosen, (action >> 4) % 7 - 1, 0, 0, 0);
        break;
      case 4:
        if (card) card->GetInfo()->HandleMessage(nullptr, kWndMsgCommand, 214 + (action >> 4) % 6, 0, 0, 0);
        break;
      case 5:
        if (card) LetCardGo(*manager, *card, in);
        break;
      case 6: LetRowGo(*manager, action, in); break;
      default:
        // The input step deletes the removed cards; the cards draw.
        manager->ProcessInput();
        for (UIMiniPartyBase* w : manager->MiniPartyWindows()) {
          w->OnDraw();
          if (auto* c = dynamic_cast<UIMiniPartyWnd*>(w)) c->GetInfo()->OnDraw();
        }
        break;
    }
  }
  manager->RemoveAllWindows();
  party->m_partyList.clear();
  party->ClearMiniPartyList();
  return 0;
}
