// Closing windows by id, finding open windows and the kept windows. The ids whose close differs
// from the usual step bring their own from their files (ui/uiwindowfactory.h).
#include <algorithm>

#include "core/shell/shellstate.h"
#include "ui/minipartybase.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowidtable.h"
#include "ui/windowopentrace.h"

namespace {

bool RowHas(const WindowIdRow* row, uint32_t flag) { return row && (row->flags & flag) != 0; }

}  // namespace

UIWindow* UIWindowMgr::GetKeptWindow(int id) const {
  const int slot = WindowMemberSlot(id);
  return slot < 0 ? nullptr : m_kept[static_cast<size_t>(slot)];
}

void UIWindowMgr::SetKept(int id, UIWindow* window) {
  const int slot = WindowMemberSlot(id);
  if (slot < 0) return;
  UIWindow*& kept = m_kept[static_cast<size_t>(slot)];
  UIWindow* const old = kept;
  kept = window;
  if (window && std::find(m_keptWindows.begin(), m_keptWindows.end(), window) == m_keptWindows.end())
    m_keptWindows.push_back(window);
  if (old && old != window && std::find(m_kept.begin(), m_kept.end(), old) == m_kept.end())
    std::erase(m_keptWindows, old);
}

void UIWindowMgr::SetWindowOfId(int id, UIWindow* window) {
  if (!window) {
    m_byId.erase(id);
    SetKept(id, nullptr);
    return;
  }
  window->SetId(id);
  m_byId[id] = window;
  SetKept(id, window);
}

UIWindow* UIWindowMgr::FindWindowById(int id) {
  if (ShellState.ReplayPlaybackActive && id == kWindowIdNone) return m_replayMessageBox;
  if (RowHas(FindWindowIdRow(id), kWindowFoundByKept)) return GetKeptWindow(id);
  if (id == kWindowIdMiniParty) return m_miniPartyWindows.empty() ? nullptr : m_miniPartyWindows.front();
  auto it = m_byId.find(id);
  return it == m_byId.end() ? nullptr : it->second;
}

bool UIWindowMgr::CloseWindowById(int id) {
  UIWindow* open = FindWindowById(id);
  if (open) m_closedRects[id] = {open->GetX(), open->GetY(), open->GetWidth(), open->GetHeight()};
  if (m_modal) return false;
  if (open && open == m_activeTopWindow) m_activeTopWindow = nullptr;
  if (RowHas(FindWindowIdRow(id), kWindowRecordsClose)) uirecord::RecordWindowClose(id);
  const bool result = RunCloseStep(id);
  if (open) TraceWindowClosed(id);
  m_byId.erase(id);
  if (result) ForgetWindowId(id);
  return result;
}

bool UIWindowMgr::RunCloseStep(int id) {
  const WindowRules* rules = FindWindowRules(id);
  return rules && rules->close ? rules->close(*this, id) : RunUsualCloseStep(id);
}

bool UIWindowMgr::RunUsualCloseStep(int id) {
  const WindowIdRow* row = FindWindowIdRow(id);
  if (RowHas(row, kWindowSaveLayoutFirst)) {
    if (UIWindow* w = FindWindowById(id)) w->SaveLayout();
  }
  // The kept window, or for ids without a slot the open window of the id.
  const bool kept = WindowMemberSlot(id) >= 0;
  UIWindow* w = kept ? GetKeptWindow(id) : FindWindowById(id);
  bool result = false;
  if (w) {
    PostDeleteWindow(w);
    SetKept(id, nullptr);
    result = true;
  }
  if (RowHas(row, kWindowCloseAnswersFalse)) result = false;
  // A record whose SHOW value the window sets when shown forgets it. "When open" in the steps that
  // come after asks the kept window where the id has one: the window just closed has lost it
  // already, so two windows that close each other stop after one round.
  if (RowHas(row, kWindowSetsShow) && row->record) {
    if (UIRectInfo* record = m_rectInfo.Find(row->record)) record->show = 0;
  }
  return result;
}
