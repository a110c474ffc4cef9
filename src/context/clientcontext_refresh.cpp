// The helpers that have the status, companion, party and trade windows redraw or rebuild after the
// context changed what they show. Each window is told only while it is open.
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/shownvalues.h"
#include "context/windownotices.h"
#include "context/windowrefresh.h"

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
  if (m_hp <= m_maxHp && m_snap.m_sp <= m_snap.m_maxSp) ContextWindowNotices().RedrawWindow(contextwnd::kBasicInfoWnd);
}

void CompanionState::RefreshHomunInfoWindow() {
  if (GameModeRuns()) ContextWindowNotices().RedrawWindow(contextwnd::kHomunInfoWnd);
}

void CompanionState::RefreshMerInfoWindow() {
  if (GameModeRuns()) ContextWindowNotices().RedrawWindow(contextwnd::kMerInfoWnd);
}

void RefreshPartyWindows(CClientContext&) { TellRefresh(contextwnd::kMessengerGroupWnd); }

int32_t SetNoticeValue(CClientContext& context, int32_t value) {
  context.m_snap.m_noticeValue = value;
  const std::optional<int64_t> answer = ContextWindowNotices().Ask(contextwnd::kEquipWnd, kNoticeShownMessage, 0);
  return answer ? static_cast<int32_t>(*answer) : value;
}

void SocialState::RefreshFriendWindow() { TellRefresh(contextwnd::kMessengerGroupWnd); }
void ItemListState::NotifyWindow23B() { TellRefresh(contextwnd::kMerchantItemWnd); }
void ItemListState::NotifyWindow23C() { TellRefresh(contextwnd::kItemStoreWnd); }
void ItemListState::RefreshCartWindow() { TellRefresh(contextwnd::kMerchantItemWnd); }
void ItemListState::RefreshStorageWindow() { TellRefresh(contextwnd::kItemStoreWnd); }

void ItemListState::NotifyMirrorWindow(int32_t kind) {
  if (kind == 1) TellRefresh(contextwnd::kMerchantMirrorWnd2);
  else if (kind == 2) TellRefresh(contextwnd::kMerchantMirrorWnd3);
  else TellRefresh(contextwnd::kMerchantMirrorWnd);
}

void ItemListState::NotifyShopMakeWindow(bool second, int32_t value) {
  TellRefresh(second ? contextwnd::kMerchantShopMakeWnd2 : contextwnd::kMerchantShopMakeWnd, value);
}
