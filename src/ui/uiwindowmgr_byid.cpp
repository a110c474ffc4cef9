// Opening windows by id: one protocol for every id, read from the id's row (ui/windowidtable.h);
// the ids whose steps differ bring them from their own files (ui/uiwindowfactory.h).
#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowidtable.h"
#include "ui/windowopentrace.h"

namespace {

constexpr int kKeypadWidth = 540;
constexpr int kKeypadPlaceTries = 64;
constexpr int kKeypadHeight = 365;

bool IsFramed(UIWindow* w) { return w && w->IsFrameWindow(); }

bool Has(const WindowIdRow& row, uint32_t flag) { return (row.flags & flag) != 0; }

WindowShowStep ShowStepOf(int id) {
  const WindowRules* rules = FindWindowRules(id);
  return rules ? rules->show : nullptr;
}

}  // namespace

void UIWindowMgr::PlaceKeypad(int& x, int& y) const {
  const int spanX = m_screenWidth - kKeypadWidth;
  const int spanY = m_screenHeight - kKeypadHeight;
  // An admissible value needs span / 2 < v < span, which exists only for spans of 3 and more; a
  // smaller screen centres the keypad (at 0 when the screen is smaller still).
  if (spanX < 3 || spanY < 3) {
    x = std::max(0, spanX / 2);
    y = std::max(0, spanY / 2);
    return;
  }
  for (int tries = 0; tries < kKeypadPlaceTries; ++tries) {
    x = Rand() % spanX;
    y = Rand() % spanY;
    if (spanX / 2 < x && x < spanX && spanY / 2 < y && y < spanY) return;
    // A failed try draws two further numbers before the next pair.
    Rand();
    Rand();
  }
  // A generator that keeps missing the part (a quarter of the draws hit it) still ends: the middle
  // of the part.
  x = spanX * 3 / 4;
  y = spanY * 3 / 4;
}

void UIWindowMgr::SortByLayer() {
  std::vector<UIWindow*> windows(m_windows.begin(), m_windows.end());
  std::stable_sort(windows.begin(), windows.end(), [](UIWindow* a, UIWindow* b) { return a->m_layer < b->m_layer; });
  m_windows.assign(windows.begin(), windows.end());
  NoteListChanged();
}

UIWindow* UIWindowMgr::GetOpenWindow(int id) {
  const WindowIdRow* row = FindWindowIdRow(id);
  UIWindow* open = row && row->kept ? GetKeptWindow(id) : FindWindowById(id);
  if (row && Has(*row, kWindowFrameOnly) && !IsFramed(open)) return nullptr;
  return open;
}

UIWindow* UIWindowMgr::RegisterWindowOfId(int id, UIWindow* window) {
  window->SetId(id);
  m_byId[id] = window;
  SetActiveTopWindow(window);
  return window;
}

void UIWindowMgr::SendSetUp(int id, UIWindow& window) {
  const WindowIdRow* row = FindWindowIdRow(id);
  if (!row) return;
  UIRectInfo* record = row->setUp == WindowSetUp::kRecord && row->record ? &m_rectInfo.Get(row->record) : nullptr;
  SendSetUp(*row, record, window);
}

void UIWindowMgr::SendSetUp(const WindowIdRow& row, UIRectInfo* record, UIWindow& window) {
  if (row.setUp == WindowSetUp::kNone) return;
  const intptr_t value = record ? reinterpret_cast<intptr_t>(record) : row.setUpValue;
  window.HandleMessage(nullptr, Has(row, kWindowSetUpAsChatRoom) ? kWndMsgChatRoomRecord : kWndMsgSetUp, value, 0, 0,
                       0);
}

void UIWindowMgr::ShowByRow(const WindowIdRow& row, UIRectInfo* record, UIWindow& window) {
  const WindowShowStep step = ShowStepOf(row.id);
  if (Has(row, kWindowHidden)) {
    window.SetShow(0);
    return;
  }
  if (Has(row, kWindowShowPerFlag)) {
    if (step) step(*this, row.id, window);
    else window.SetShow(1);
    return;
  }
  window.SetShow(1);
  if (Has(row, kWindowSetsShow) && record) record->show = 1;
  if (Has(row, kWindowSetUpWhenShown)) SendSetUp(row, record, window);
  if (step) step(*this, row.id, window);
}

UIWindow* UIWindowMgr::CreateWindowById(int id) {
  TouchWindowId(id);
  if (!FindWindowIdRow(id)) return nullptr;
  const WindowRules* rules = FindWindowRules(id);
  return rules && rules->open ? rules->open(*this, id) : CreateWindowByRow(id);
}

UIWindow* UIWindowMgr::CreateWindowByRow(int id) {
  const WindowIdRow* row = FindWindowIdRow(id);
  if (!row) return nullptr;
  if (Has(*row, kWindowLuaDescribed)) {
    UIWindow* w = MakeLuaWindow(id);
    if (!w) return nullptr;
    w->SetShow(1);
    TraceWindowOpened(id, *w);
    return RegisterWindowOfId(id, w);
  }
  UIWindow* open = row->whenOpen == WindowWhenOpen::kAgain ? nullptr : GetOpenWindow(id);
  if (Has(*row, kWindowRecordsEveryOpen) || (Has(*row, kWindowRecordsOpen) && !open)) RecordWindowOpen(id);
  UIRectInfo* record = row->setUp == WindowSetUp::kRecord && row->record ? &m_rectInfo.Get(row->record) : nullptr;
  return open ? ReopenWindow(*row, open, record) : MakeNewWindow(*row, record);
}

UIWindow* UIWindowMgr::ReopenWindow(const WindowIdRow& row, UIWindow* open, UIRectInfo* record) {
  switch (row.whenOpen) {
    case WindowWhenOpen::kNull: return nullptr;
    case WindowWhenOpen::kToggle: CloseWindowById(row.id); return nullptr;
    case WindowWhenOpen::kShow: ShowByRow(row, record, *open); break;
    // What else the special and new-one policies do, the id's open rule did before.
    default: break;
  }
  return Has(row, kWindowNoMapEntry) ? nullptr : RegisterWindowOfId(row.id, open);
}

UIWindow* UIWindowMgr::MakeNewWindow(const WindowIdRow& row, UIRectInfo* record) {
  const int id = row.id;
  UIWindow* w = MakeWindowOfId(id);
  if (!w) return nullptr;
  SetKept(id, w);
  WindowLayout layout;
  layout.width = row.width == kWindowSizeScreen ? m_screenWidth : row.width;
  layout.height = row.height == kWindowSizeScreen ? m_screenHeight : row.height;
  layout.x = row.x.Resolve(m_screenWidth, m_screenHeight);
  layout.y = row.y.Resolve(m_screenWidth, m_screenHeight);
  layout.move = row.x.kind != WindowCoordKind::kNone;
  if (const WindowRules* rules = FindWindowRules(id); rules && rules->made) rules->made(*this, id, *w, layout);
  w->Create(std::max(layout.width, 0), std::max(layout.height, 0));
  if (Has(row, kWindowShownBeforeAdd)) w->SetShow(1);
  if (layout.move) w->Move(layout.x, layout.y);

  // Listed, handed its record, shown.
  if (Has(row, kWindowIdBeforeAdd)) w->SetId(id);
  const bool setUpAtMaking = !Has(row, kWindowSetUpWhenShown);
  const bool setUpFirst = Has(row, kWindowSetUpBeforeAdd);
  if (setUpAtMaking && setUpFirst) SendSetUp(row, record, *w);
  if (row.layer != 0) w->m_layer = row.layer;
  if (Has(row, kWindowAtBottom)) AddTopLevelWindow(w);
  else AddWindow(w);
  if (Has(row, kWindowAtBottom) || row.layer != 0) SortByLayer();
  if (setUpAtMaking && !setUpFirst) SendSetUp(row, record, *w);
  const bool showsItself = Has(row, kWindowNoShowCall) || Has(row, kWindowShownBeforeAdd);
  if (Has(row, kWindowHidden) || Has(row, kWindowShowPerFlag) || !showsItself) ShowByRow(row, record, *w);
  m_snapMgr.OnWindowCreated(w, id);
  TraceWindowOpened(id, *w);
  return Has(row, kWindowNoMapEntry) ? nullptr : RegisterWindowOfId(id, w);
}
