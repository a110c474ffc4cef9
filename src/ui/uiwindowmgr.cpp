#include "ui/uiwindowmgr.h"

#include <algorithm>

#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"

LetterShortcutModeFlags LetterShortcutMode;

void UIWindowMgr::SetScreenSize(int width, int height) {
  m_screenWidth = width;
  m_screenHeight = height;
}

void UIWindowMgr::RemoveAllWindows() {
  DeletePendingWindows();
  for (UIWindow* w : m_windows) delete w;
  m_windows.clear();
  m_byId.clear();
}

int UIWindowMgr::OnManagerMessage(int message, intptr_t value, intptr_t a1, intptr_t, intptr_t) {
  switch (message) {
    case kMgrMsgChatLine: {
      const char* text = reinterpret_cast<const char*>(value);
      if (!text) return 0;
      std::string line = text;
      if (line == "No Msg" || line == "NO MSG") return 0;
      m_chatLines.push_back(line);
      m_chatLineColors.push_back(static_cast<uint32_t>(a1));
      return 0;
    }
    case kMgrMsgCursorKind: m_cursorKind = static_cast<int>(value); return 0;
    case kMgrMsgCursorFrame: m_cursorFrame = static_cast<int>(value); return 0;
    default: return 0;
  }
}

void UIWindowMgr::AddWindow(UIWindow* window) {
  if (window && std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end()) m_windows.push_back(window);
}

void UIWindowMgr::BringToFront(UIWindow* window) {
  auto it = std::find(m_windows.begin(), m_windows.end(), window);
  if (it == m_windows.end()) return;
  m_windows.erase(it);
  m_windows.push_back(window);
}

void UIWindowMgr::PostDeleteWindow(UIWindow* window) {
  if (!window) return;
  if (std::find(m_pendingDelete.begin(), m_pendingDelete.end(), window) == m_pendingDelete.end())
    m_pendingDelete.push_back(window);
}

void UIWindowMgr::DeletePendingWindows() {
  for (UIWindow* w : m_pendingDelete) {
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), w), m_windows.end());
    for (auto it = m_byId.begin(); it != m_byId.end();) {
      it = it->second == w ? m_byId.erase(it) : std::next(it);
    }
    delete w;
  }
  m_pendingDelete.clear();
}

UIWindow* UIWindowMgr::CreateWindowById(int id) {
  if (UIWindow* w = FindWindowById(id)) return w;
  UIWindow* w = MakeWindowOfId(id);
  m_byId[id] = w;
  AddWindow(w);
  return w;
}

void UIWindowMgr::CloseWindowById(int id) {
  auto it = m_byId.find(id);
  if (it == m_byId.end()) return;
  UIWindow* w = it->second;
  m_byId.erase(it);
  m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), w), m_windows.end());
  delete w;
}

UIWindow* UIWindowMgr::FindWindowById(int id) {
  auto it = m_byId.find(id);
  return it == m_byId.end() ? nullptr : it->second;
}

bool UIWindowMgr::OnKeyDown(WPARAM, LPARAM, bool) {
  m_keyPassFlag = 1;
  return false;
}

UIWindowMgr* InstanceUIWindowMgr() {
  static UIWindowMgr manager;
  return &manager;
}
