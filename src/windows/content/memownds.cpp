#include "windows/content/memownds.h"

#include <string>

#include "core/file/diskpath.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/greyedit.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/content/memofile.h"
#include "windows/content/minimapwnd.h"

REGISTER_WINDOW(UIEditctrlWnd::kWindowId, UIEditctrlWnd);

namespace {

constexpr int kMsgMemoClose = 2741;
constexpr int kMsgMemoSave = 2754;
constexpr int kMsgMemoHover = 2753;
constexpr int kMsgMemoTitle = 2755;
// "메모는 20개까지 남길 수 있습니다." (a map holds at most 20 notes)
constexpr const char* kMemoFullText =
    "\xB8\xDE\xB8\xF0\xB4\xC2 20\xB0\xB3\xB1\xEE\xC1\xF6 \xB3\xB2\xB1\xE6 \xBC\xF6 \xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr uint32_t kMemoRefusalColour = 0x0000FF;

const char* MemoText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

MemoEntryState g_memoEntry;

}  // namespace

MemoEntryState& MemoEntry() { return g_memoEntry; }

std::string MemoFolder() { return g_memoEntry.folder.empty() ? DiskPathOf("memo") : g_memoEntry.folder; }

void UIEditctrlWnd::OnCreate(int width, int) {
  AddCloseButton(MemoText(kMsgMemoClose), width);
  const std::string ok = std::string(kUIFolder) + "minimap\\memo_ok";
  UIBitmapButton* save =
      wndparts::AddButton(this, new UIBitmapButton(), kCmdSave, 205, 19, ok + "_1.bmp", ok + "_2.bmp", ok + "_3.bmp");
  save->SetToolTip(MemoText(kMsgMemoSave));
  m_edit = wndparts::AddGreyEdit(this, 5, 19, 200, 18, kMemoMaxBytes, 232);
  m_edit->SetBorderColor(200, 100, 100);
  m_edit->m_tooltip = MemoText(kMsgMemoHover);
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(m_edit);
}

void UIEditctrlWnd::OnDraw() {
  ClearDC(0xFFFFFFFF);
  DrawTitleBar(false, MemoText(kMsgMemoTitle), m_w);
}

int64_t UIEditctrlWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgEnter:
      if (sender == m_edit && m_edit->GetText() && *m_edit->GetText()) Save();
      return 0;
    case kWndMsgCommand:
      if (a1 == kCmdSave) Save();
      else if (a1 == kBtnClose && InstanceUIWindows()) InstanceUIWindows()->CloseWindowById(kWindowId);
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// The note joins the file whole; a full map refuses it and the entry stays open, as it does when
// the file cannot be written.
void UIEditctrlWnd::Save() {
  UIWindows* windows = InstanceUIWindows();
  auto* minimap = windows ? dynamic_cast<UIMiniMapWnd*>(windows->GetOpenWindow(kWindowIdMiniMap)) : nullptr;
  if (!minimap) return;
  MemoFileContents contents = minimap->Memos();
  if (contents.points.size() >= memofile::kMostPoints) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(kMemoFullText), kMemoRefusalColour, 0, 0);
    return;
  }
  const MemoEntryState& entry = MemoEntry();
  contents.points.push_back({entry.pendingX, entry.pendingY, m_edit && m_edit->GetText() ? m_edit->GetText() : ""});
  const std::string path = memofile::PathOf(MemoFolder(), minimap->MapName());
  if (!memofile::Save(path, contents)) {
    plat::LogInfo("memo: \"%s\" could not be written: the note is not saved", path.c_str());
    return;
  }
  minimap->LoadMemoFile();
  windows->CloseWindowById(kWindowId);
}

namespace {

// A memo opens where the pointer was last.
void PlaceMemoAtPointer(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.x = mgr.m_lastMouseX;
  layout.y = mgr.m_lastMouseY;
}

}  // namespace

WINDOW_MADE(kWindowIdEditCtrl, PlaceMemoAtPointer);
