// The helpers that have the status, companion, party and trade windows redraw or rebuild after the
// context changed what they show. Each window is told only while it is open.
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/shownvalues.h"
#include "context/windownotices.h"
#include "context/windowrefresh.h"
#include "ui/windowids.h"

namespace {

constexpr int kNoticeShownMessage = 60;

bool GameModeRuns() { return GetContextHooks().gameMode() != nullptr; }

void TellRefresh(int windowId, intptr_t value = 0) {
  ContextWindowNotices().Tell(windowId, contextwnd::kRefreshMessage, value);
}

}  // namespace

// Values past their maxima are not drawn on the basic window until the maxima catch up.
void CClientContext::RefreshVitalsDisplay() {
  NoteValueChanged(ShownValue::kVitals);
  if (!GameModeRuns()) return;
  if (m_hp <= m_maxHp && m_snap.m_sp <= m_snap.m_maxSp) ContextWindowNotices().RedrawWindow(kWindowIdBasicInfo);
}

void CompanionState::RefreshHomunInfoWindow() {
  if (GameModeRuns()) ContextWindowNotices().RedrawWindow(kWindowIdHomunInfo);
}

void CompanionState::RefreshMerInfoWindow() {
  if (GameModeRuns()) ContextWindowNotices().RedrawWindow(kWindowIdMerInfo);
}

void RefreshPartyWindows(CClientContext&) { TellRefresh(kWindowIdMessenger); }

int32_t SetNoticeValue(CClientContext& context, int32_t value) {
  context.m_snap.m_noticeValue = value;
  const std::optional<int64_t> answer = ContextWindowNotices().Ask(kWindowIdEquip, kNoticeShownMessage, 0);
  return answer ? static_cast<int32_t>(*answer) : value;
}

void SocialState::RefreshFriendWindow() { TellRefresh(kWindowIdMessenger); }
void ItemListState::NotifyWindow23B() { TellRefresh(kWindowIdMerchantItem); }
void ItemListState::NotifyWindow23C() { TellRefresh(kWindowIdStore); }
void ItemListState::RefreshCartWindow() { TellRefresh(kWindowIdMerchantItem); }
void ItemListState::RefreshStorageWindow() { TellRefresh(kWindowIdStore); }

void ItemListState::NotifyMirrorWindow(int32_t kind) {
  if (kind == 1) TellRefresh(kWindowIdBuyingStoreMirror);
  else if (kind == 2) TellRefresh(kWindowIdBuyingStoreMirrorSell);
  else TellRefresh(kWindowIdMerchantMirrorItem);
}

void ItemListState::NotifyShopMakeWindow(bool second, int32_t value) {
  TellRefresh(second ? kWindowIdBuyingStoreMake : kWindowIdMerchantShopMake, value);
}
