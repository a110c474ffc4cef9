// A tab leaves the chat window as a detached window (message 117) and a detached window comes back
// as a tab (message 118); the record moves between the layout's lists with its stored lines.
#include <string>

#include "context/chatlayout.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/tabcontrol.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/newchatwnd.h"
#include "windows/mapchat/subchathiswnd.h"

namespace {

constexpr int kDetachStripReserve = 90;
constexpr int kDetachFontHeight = 12;
constexpr int kMsgStripFull = 1776;

}  // namespace

void UINewChatWnd::DetachTab(UIWindow* sender, intptr_t draggedIndex) {
  ChatLayoutState* layout = ContextChatLayout();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!layout || layout->canDragWnd != 1 || m_hisBoxes.size() < 2) return;
  if (m_curTab < 0 || static_cast<size_t>(m_curTab) >= layout->attached.size() ||
      static_cast<size_t>(m_curTab) >= m_hisBoxes.size()) {
    return;
  }
  const auto at = static_cast<std::ptrdiff_t>(m_curTab);
  // The window opens under the record's own key, so that the lines of that record reach it. It
  // opens before the tab goes: when it cannot, the record goes back and the tab stays as it was
  // (no tab without its box, no record without its window).
  const int key = static_cast<int>(layout->detached.size());
  layout->detached.push_back(layout->attached[static_cast<size_t>(m_curTab)]);
  auto* window = dynamic_cast<UISubChatHisWnd*>(manager->OpenSubChatWindow(key, -1, -1, 0, 0));
  if (!window) {
    if (manager->SubChatWindows().count(key) == 0) layout->detached.pop_back();
    return;
  }
  layout->attached.erase(layout->attached.begin() + at);
  const int stripWidth = m_tabControl->GetWidth();
  m_tabControl->RemoveTab(m_curTab);
  RecomputeTabWidth();
  UIChatHisBox* box = m_hisBoxes[static_cast<size_t>(m_curTab)];
  window->TakeLinesOf(*box);
  m_hisBoxes.erase(m_hisBoxes.begin() + at);
  RemoveChild(box, true);
  FillRect(kStripX, 0, m_tabWidth + kStripX + stripWidth, kTabStripHeight, kColorKey);
  if (m_curTab > 0) --m_curTab;
  m_tabControl->m_selected = m_curTab;
  SelectTab(true);
  if (sender && sender != this) {
    // The tab was dragged out: the new window follows the mouse as if grabbed there.
    manager->ReleaseCapture();
    int gx = 0, gy = 0;
    GetGlobalPos(gx, gy);
    window->Move(gx, gy);
    window->OnLButtonDown(manager->m_lastMouseX - gx - m_tabWidth * static_cast<int>(draggedIndex),
                          manager->m_lastMouseY - gy);
  }
  LayoutTopButtons();
}

void UINewChatWnd::AttachWindow(UIWindow* sender) {
  ChatLayoutState* layout = ContextChatLayout();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  auto* window = dynamic_cast<UISubChatHisWnd*>(sender);
  if (!layout || !window || layout->canDragWnd != 1) return;
  if (m_tabControl->GetWidth() + m_tabWidth > m_w - kDetachStripReserve) return;
  const int key = window->GetKey();
  if (key < 0 || static_cast<size_t>(key) >= layout->detached.size()) return;
  const ChatSubWndInfo record = layout->detached[static_cast<size_t>(key)];
  const int nameWidth = GetTextWidth(record.name.c_str(), 0, 0, kDetachFontHeight, 0);
  if ((m_tabControl->GetTabCount() + 1) * nameWidth > m_w - kDetachStripReserve) {
    manager->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    manager->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgStripFull)), kRed, 0, 0);
    manager->BringToFront(window);
    return;
  }
  layout->attached.push_back(record);
  layout->detached.erase(layout->detached.begin() + key);
  AddTabOf(record);
  RecomputeTabWidth();
  if (UIChatHisBox* history = window->History()) UISubChatHisWnd::CopyLines(*history, *m_hisBoxes.back());
  manager->PostDeleteSubChatWindow(key);
  UISubChatHisWnd::RenumberAll();
  FillRect(kStripX, 0, m_tabControl->GetWidth() + kStripX, kTabStripHeight, kColorKey);
  m_curTab = static_cast<int>(m_hisBoxes.size() - 1);
  m_tabControl->m_selected = m_curTab;
  SelectTab(true);
  LayoutTopButtons();
}
