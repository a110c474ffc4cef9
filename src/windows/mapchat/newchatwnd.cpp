#include "windows/mapchat/newchatwnd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "3dlib/screenquads.h"
#include "context/chatlayout.h"
#include "context/contextaccess.h"
#include "context/optionstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/linklabels.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "windows/mapchat/chatlayoutfile.h"

namespace {

constexpr int kHistoryX = 5;
constexpr int kHistoryY = 18;
constexpr int kHistoryWidthLess = 8;
constexpr int kHistoryHeightLess = 44;
constexpr int kFirstHistoryHeight = 70;
constexpr int kEditWidth = 460;
constexpr int kEditHeight = 16;
constexpr int kEditMaxBytes = 70;
constexpr int kWhisperWidth = 90;
constexpr int kWhisperMaxBytes = 24;
constexpr int kEditBack = 240;
constexpr int kEditX = 110;
constexpr int kWhisperX = 6;
constexpr int kEditRise = 20;
constexpr int kSetRecipientX = 97;
constexpr int kSetRecipientRise = 21;
constexpr int kSizeButtonX = 586;
constexpr int kChatModeButtonX = 572;
constexpr int kSmallButtonRise = 17;
constexpr int kTopButtonY = 4;
constexpr int kTopButtonGap = 2;
constexpr int kLockIconInset = 20;
constexpr int kGripWidthLess = 26;
constexpr int kGripHeight = 6;
constexpr int kTabPadding = 10;
constexpr uint32_t kTabText = 0x00FFFFFF;
constexpr uint32_t kTabTextOff = 0x008E8E8E;
constexpr uint32_t kPanelColor = 0x66000000;
constexpr uint32_t kOtherTabColor = 0x99000000;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kGrey = 0x008E8E8E;
constexpr int kGripLevelHeight = 72;
constexpr int kRowHeight = 14;
constexpr int kFirstRows = 3;
constexpr int kFrameLinesFrom = 40;
constexpr const char* kDefaultTabName = "General";

// The chat window takes its set-up again when asked for while open; its visibility is not
// changed here (OpenAndRaise shows it).
UIWindow* OpenChat(UIWindows& mgr, int id) {
  UIWindow* open = mgr.GetOpenWindow(id);
  if (!open) return mgr.CreateWindowByRow(id);
  mgr.SendSetUp(id, *open);
  return mgr.RegisterWindowOfId(id, open);
}

void SizeChat(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.width = UINewChatWnd::kWidth;
  layout.height = static_cast<UIWindowMgr&>(mgr).m_chatHeight;
}

// The combo drop-down goes first; then the chat counts as hidden.
bool CloseChat(UIWindows& mgr, int id) {
  mgr.CloseWindowById(kWindowIdComboBox);
  const bool result = mgr.RunUsualCloseStep(id);
  static_cast<UIWindowMgr&>(mgr).m_chatShown = 0;
  mgr.GetRectInfo("M_CHATWNDSHOW").value = 0;
  return result;
}

uint8_t CanSetChatMode() {
  const OptionValues* options = ContextOptions();
  return options ? options->m_bCanSetChatMode : 1;
}

// "유저인터페이스\basic_interface\" in the data's code page.
std::string BasicFolder() { return std::string(kUIFolder) + "basic_interface\\"; }

void DrawBitmapNamed(UIWindow& window, int x, int y, const std::string& name) {
  if (CBitmapRes* bitmap = LoadUIBitmap(name)) window.DrawBitmap(x, y, bitmap, true);
}

int BitmapHeight(const std::string& name) {
  CBitmapRes* bitmap = LoadUIBitmap(name);
  return bitmap ? bitmap->GetHeight() : 0;
}

}  // namespace

REGISTER_WINDOW(UINewChatWnd::kWindowId, UINewChatWnd);
WINDOW_OPEN_RULE(UINewChatWnd::kWindowId, OpenChat);
WINDOW_MADE(UINewChatWnd::kWindowId, SizeChat);
WINDOW_CLOSE_STEP(UINewChatWnd::kWindowId, CloseChat);

UINewChatWnd::UINewChatWnd() {
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->GetRectInfo("CHATWNDSTICKON").value = 1;
}

UINewChatWnd::~UINewChatWnd() {
  // The layout as it is now (tabs, detached windows, their names and options) is what the next
  // start reads.
  if (const ChatLayoutState* layout = ContextChatLayout()) SaveChatWndInfo(*layout);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager) return;
  if (manager->m_chatMessageEdit == m_edit) manager->m_chatMessageEdit = nullptr;
  if (manager->m_chatNameEdit == m_whisperEdit) manager->m_chatNameEdit = nullptr;
}

int UINewChatWnd::HeightOfLevel(int level) {
  if (level <= 0) return kInputRowHeight;
  return kInputRowHeight + kTabStripHeight + kRowHeight * (std::min(level, kMaxLevel) + kFirstRows);
}

int UINewChatWnd::LevelOfHeight(int height) {
  if (height < kGripLevelHeight) return 0;
  return std::min(kMaxLevel, (height - kGripLevelHeight) / kRowHeight + 1);
}

void UINewChatWnd::OnCreate(int width, int height) {
  m_enterCommandId = kBtnOk;
  UIWindowMgr* manager = InstanceUIWindowMgr();
  m_tabControl = new UITabControl();
  m_tabControl->Create(1, kTabStripHeight, kTabPadding, 0, 0, 1, kColorKey, kColorKey, kGrey, kGrey, kTabText,
                       kTabTextOff);
  m_tabControl->Move(kStripX, 0);
  AddChild(m_tabControl);
  BuildTopButtons();
  if (ChatLayoutState* layout = ContextChatLayout()) {
    // A layout without tabs would show no line at all: it gets one tab that shows every kind.
    if (layout->attached.empty() && !layout->IsFull()) {
      ChatSubWndInfo general;
      general.name = kDefaultTabName;
      general.options.fill(1);
      layout->Add(ChatLayoutState::kAttachedState, general);
    }
    for (const ChatSubWndInfo& record : layout->attached) AddTabOf(record);
  }
  RecomputeTabWidth();
  BuildInputRow(height);
  m_topGrip = new UIResizer();
  m_topGrip->Create(width - kGripWidthLess, kGripHeight);
  m_topGrip->SetEdge(UIResizer::kEdgeTop);
  m_topGrip->SetColors(kColorKey, kColorKey);
  m_topGrip->Move(kStripX, kTabStripHeight);
  AddChild(m_topGrip);
  if (const ChatLayoutState* layout = ContextChatLayout()) {
    for (size_t key = 0; key < layout->detached.size(); ++key) {
      const ChatSubWndInfo& record = layout->detached[key];
      manager->OpenSubChatWindow(static_cast<int>(key), record.x, record.y, record.width, record.height);
    }
  }
  m_lastFocusEdit = m_edit;
  manager->SetFocus(m_edit);
  // The manager's chat keys (Enter, Esc, the input flag) work on these edits.
  manager->m_chatMessageEdit = m_edit;
  manager->m_chatNameEdit = m_whisperEdit;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_backPanel = {gx + kStripX, gy + kTabStripHeight, width - 2 * kStripX, height - kTabStripHeight - kInputRowHeight, 0,
                 kPanelColor};
  if (!CanSetChatMode()) {
    manager->m_chatInputShown = 1;
    LayoutInputRow();
    manager->SetFocus(m_lastFocusEdit);
  }
  m_level = height <= kInputRowHeight ? 0 : std::min(4, (height - 90) / 42 + 1);
  LayoutTopButtons();
  LayoutInputRow();
}

void UINewChatWnd::BuildTopButtons() {
  const std::string base = BasicFolder();
  auto add = [&](int id, const std::string& name) {
    return wndparts::AddButton(this, new UIBitmapButton(), id, kHiddenXY, kHiddenXY, name + "_a.bmp", name + "_b.bmp",
                               name + "_b.bmp");
  };
  m_detachButton = add(kCmdDetach, base + "stickoff");
  m_optionsButton = add(kCmdOptions, base + "battle_option2");
  m_newTabButton = add(kCmdNewTab, base + "battle_option");
  m_closeTabButton = add(kCmdCloseTab, base + "wnd_mini");
}

void UINewChatWnd::BuildInputRow(int height) {
  m_edit = new UIChatEditCtrl();
  m_edit->Create(kEditWidth, kEditHeight);
  m_edit->SetId(kEditId);
  m_edit->m_maxLength = kEditMaxBytes;
  m_edit->SetBackColor(kEditBack, kEditBack, kEditBack);
  AddChild(m_edit);
  m_whisperEdit = new UIWhisperEditCtrl();
  m_whisperEdit->Create(kWhisperWidth, kEditHeight);
  m_whisperEdit->m_maxLength = kWhisperMaxBytes;
  m_whisperEdit->SetBackColor(kEditBack, kEditBack, kEditBack);
  AddChild(m_whisperEdit);
  const std::string base = BasicFolder();
  m_inputBack = new UIResizer();
  m_inputBack->SetBitmap(base + "dialog_mid.bmp");
  m_inputBack->SetEdge(UIResizer::kEdgeLeft);
  AddChild(m_inputBack);
  m_setRecipientButton =
      wndparts::AddButton(this, new UIBitmapButton(), kCmdSetRecipient, kSetRecipientX, height - kSetRecipientRise,
                          base + "dialog_btn0.bmp", base + "dialog_btn1.bmp", base + "dialog_btn2.bmp");
  m_sizeButton = wndparts::AddButton(this, new UIBitmapButton(), kCmdSize, kSizeButtonX, height - kSmallButtonRise,
                                     base + "sys_base_off.bmp", base + "sys_base_on.bmp", base + "sys_base_on.bmp");
  m_chatModeButton =
      wndparts::AddButton(this, new UIBitmapButton(), kCmdChatMode, kChatModeButtonX, height - kSmallButtonRise,
                          base + "sys_base_off.bmp", base + "sys_base_on.bmp", base + "sys_base_on.bmp");
  m_setRecipientButton->SetToolTip(GetMsgString(kMsgTipSetRecipient));
  m_sizeButton->SetToolTip(GetMsgString(kMsgTipSize));
  m_chatModeButton->SetToolTip(GetMsgString(kMsgTipChatMode));
}

UIChatHisBox* UINewChatWnd::MakeHistoryBox() {
  auto* box = new UIChatHisBox();
  const int height = m_level >= 1 ? m_h - kHistoryHeightLess : kFirstHistoryHeight;
  box->Init(-m_w - 100, -100, m_w - kHistoryWidthLess, std::max(height, kRowHeight), 1);
  box->SetId(kHistoryBoxId);
  AddChild(box);
  return box;
}

void UINewChatWnd::AddTabOf(const ChatSubWndInfo& record) {
  m_tabControl->AddTab(record.name);
  m_hisBoxes.push_back(MakeHistoryBox());
}

UIChatHisBox* UINewChatWnd::CurrentHistory() const {
  if (m_curTab < 0 || static_cast<size_t>(m_curTab) >= m_hisBoxes.size()) return nullptr;
  return m_hisBoxes[static_cast<size_t>(m_curTab)];
}

void UINewChatWnd::RecomputeTabWidth() {
  const int count = m_tabControl ? m_tabControl->GetTabCount() : 0;
  m_tabWidth = count > 0 ? m_tabControl->GetWidth() / count : 0;
}

void UINewChatWnd::SetLevel(int level) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->CloseWindowById(kWindowIdComboBox);
  if (manager->GetCapture() == this) return;
  if (level > kMaxLevel) level = 0;
  if (level < 0) level = kMaxLevel;
  m_level = level;
  const int height = HeightOfLevel(level);
  const int y = m_y + m_h - height;
  UIFrameWnd::Move(m_x, y);
  Resize(m_w, height);
  if (level >= 1) {
    for (size_t i = 0; i < m_hisBoxes.size(); ++i) {
      UIChatHisBox* box = m_hisBoxes[i];
      box->ResizeKeepBottom(m_w - kHistoryWidthLess, m_h - kHistoryHeightLess, true);
      if (static_cast<int>(i) == m_curTab) box->Move(kHistoryX, kHistoryY);
      else box->Move(-m_w - 100, -100);
    }
    m_tabControl->Move(kStripX, 0);
  } else {
    for (UIChatHisBox* box : m_hisBoxes) box->Move(kHiddenXY, kHiddenXY);
    m_tabControl->Move(kHiddenXY, kHiddenXY);
  }
  if (m_topGrip) m_topGrip->Move(level >= 1 ? kStripX : kHiddenXY, level >= 1 ? kTabStripHeight : kHiddenXY);
  LayoutTopButtons();
  LayoutInputRow();
  m_laidOut = Placement();
}

// The window's place, level and tab, the input row's state and every child's rectangle: all that
// a layout reads or sets.
std::vector<int> UINewChatWnd::Placement() const {
  std::vector<int> placement = {m_x, m_y, m_w, m_h, m_level, m_curTab, InstanceUIWindowMgr()->m_chatInputShown};
  for (const UIWindow* child : GetChildren()) {
    placement.insert(placement.end(), {child->GetX(), child->GetY(), child->GetWidth(), child->GetHeight()});
  }
  return placement;
}

void UINewChatWnd::LayoutTopButtons() {
  UIBitmapButton* order[] = {m_closeTabButton, m_newTabButton, m_detachButton, m_optionsButton};
  int x = m_w - kLockIconInset;
  for (UIBitmapButton* button : order) {
    if (!button) continue;
    if (m_level == 0) {
      button->Move(kHiddenXY, kHiddenXY);
      continue;
    }
    x -= button->GetWidth() + kTopButtonGap;
    button->Move(x, kTopButtonY);
  }
  m_lockIconX = m_w - kLockIconInset;
}

void UINewChatWnd::PlaceInputRow(bool shown) {
  auto place = [&](UIWindow* child, int x, int y) {
    if (child) child->Move(shown ? x : kHiddenXY, shown ? y : kHiddenXY);
  };
  place(m_whisperEdit, kWhisperX, m_h - kEditRise);
  place(m_edit, kEditX, m_h - kEditRise);
  place(m_inputBack, kStripX, m_h - (m_inputBack ? m_inputBack->GetHeight() : 0));
  place(m_setRecipientButton, kSetRecipientX, m_h - kSetRecipientRise);
  place(m_sizeButton, kSizeButtonX, m_h - kSmallButtonRise);
  place(m_chatModeButton, kChatModeButtonX, m_h - kSmallButtonRise);
}

void UINewChatWnd::LayoutInputRow() {
  PlaceInputRow(InstanceUIWindowMgr()->m_chatInputShown != 0);
  Invalidate();
}

void UINewChatWnd::SelectTab(bool show) {
  if (show && m_level != 0) {
    for (size_t i = 0; i < m_hisBoxes.size(); ++i) {
      if (static_cast<int>(i) == m_curTab) {
        m_hisBoxes[i]->Move(kHistoryX, kHistoryY);
        m_hisBoxes[i]->Invalidate();
      } else {
        m_hisBoxes[i]->Move(-m_w - 100, -100);
      }
    }
  }
  TellOptionsWindow(2);
  if (m_tabControl) m_tabControl->Invalidate();
  Invalidate();
}

void UINewChatWnd::ToggleInput() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!m_edit) return;
  const char* typed = m_edit->GetText();
  const bool empty = !typed || !*typed;
  if (manager->m_chatInputShown && CanSetChatMode()) {
    if (empty) {
      manager->m_chatInputShown = 0;
      LayoutInputRow();
      if (manager->GetFocus() == m_edit || manager->GetFocus() == m_whisperEdit) manager->SetFocus(nullptr);
      manager->SetActiveTopWindow(nullptr);
    }
  } else {
    manager->m_chatInputShown = 1;
    LayoutInputRow();
    UIWindow* edit = m_lastFocusEdit ? m_lastFocusEdit : m_edit;
    manager->SetFocus(edit);
    if (auto* field = dynamic_cast<UIEditCtrl*>(edit)) field->SetText("");
    if (!CanSetChatMode()) SetLevel(m_level);
    manager->SetActiveTopWindow(edit);
  }
  if (UIItemTagCtrl* tags = m_edit->GetItemTagCtrl()) tags->RemoveAllTags();
}

std::string UINewChatWnd::ConvertTagText(std::string_view text) const {
  std::string shown = CTagMgr::ExpandNaviLinks(std::string(text));
  for (UIChatHisBox* box : m_hisBoxes) shown = ReplaceItemLinks(*box, shown);
  return shown;
}

void UINewChatWnd::SaveLayout() {
  // The manager saves its windows as it goes itself: then there is none to save into.
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager) return;
  manager->GetRectInfo("M_CHATWNDSTATUS").value = m_level;
  manager->m_chatHeight = m_h;
  manager->GetRectInfo("M_CHATWNDHEIGHT").value = m_h;
  manager->GetRectInfo("M_CHATWNDX").value = m_x;
  manager->GetRectInfo("M_CHATWNDY").value = m_y;
  manager->m_chatX = m_x;
  manager->m_chatY = m_y;
}

void UINewChatWnd::RestorePlacement() {
  // The manager's saved placement (read with the window rectangles, bottom left by default).
  UIWindowMgr* manager = InstanceUIWindowMgr();
  int32_t& x = manager->m_chatX;
  int32_t& y = manager->m_chatY;
  const int screenW = manager->ScreenWidth(), screenH = manager->ScreenHeight();
  if (x < 0 || y < 0 || x > screenW - m_w || y > screenH - m_h) {
    x = 0;
    y = screenH - m_h;
  }
  const int level = manager->GetRectInfo("M_CHATWNDSTATUS").value;
  // Every "show chat" sets the window up again; laid out as it is, that would only renew its
  // canvases and lay its lines out anew. The layout would close an open drop-down, so with one
  // open it runs.
  const bool unchanged = x == m_x && y == m_y && level == m_level && !m_laidOut.empty() &&
                         !manager->FindWindowById(kWindowIdComboBox) && m_laidOut == Placement();
  if (!unchanged) {
    m_x = x;
    m_y = y;
    SetLevel(level);
    Move(m_x, m_y);
    m_laidOut = Placement();
  }
  SaveLayout();
}

void UINewChatWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  m_backPanel.width = width - 2 * kStripX;
  m_backPanel.height = height - kTabStripHeight;
}

void UINewChatWnd::Move(int x, int y) {
  UIFrameWnd::Move(x, y);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_backPanel.x = gx + kStripX;
  m_backPanel.y = gy + kTabStripHeight;
}

void UINewChatWnd::SetShow(int visible) {
  UIFrameWnd::SetShow(visible);
  if (visible) Invalidate();
  for (UIChatHisBox* box : m_hisBoxes) box->SetShow(visible);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager) return;
  for (const auto& [key, window] : manager->SubChatWindows()) {
    if (window) window->SetShow(visible);
  }
}

bool UINewChatWnd::GetChatBackPanel(UIBackPanel& panel) {
  panel = m_backPanel;
  return true;
}

void UINewChatWnd::DrawBackPanel() {
  if (m_level < 1) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int count = m_tabControl ? m_tabControl->GetTabCount() : 0;
  for (int i = 0; i < count; ++i) {
    const int x = gx + kStripX + i * m_tabWidth + 1;
    if (i == m_curTab) DrawFilledRect(x, gy + 1, m_tabWidth - 1, kTabStripHeight, kPanelColor);
    else DrawFilledRect(x, gy + 2, m_tabWidth - 1, kTabStripHeight - 1, kOtherTabColor);
  }
  DrawFilledRect(m_backPanel.x + 1, m_backPanel.y + 1, m_backPanel.width - 2, m_backPanel.height - 1,
                 m_backPanel.color);
}

void UINewChatWnd::OnDraw() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  FillRect(0, m_h - kInputRowHeight, m_w, kInputRowHeight, kColorKey);
  FillRect(4, m_h - kInputRowHeight, m_w - 8, 1, kGrey);
  if (manager->GetRectInfo("CHATWNDSTICKON").value && m_h > kFrameLinesFrom) {
    const int tabsEnd = kStripX + m_tabWidth * (m_tabControl ? m_tabControl->GetTabCount() : 0);
    FillRect(kStripX, kTabStripHeight, 1, m_h - kTabStripHeight, kWhite);
    FillRect(tabsEnd, kTabStripHeight, std::max(0, m_w - 7 - tabsEnd), 1, kWhite);
    FillRect(m_w - 6, kTabStripHeight, 1, 1, kGrey);
    FillRect(m_w - 5, kTabStripHeight + 1, 1, 1, kGrey);
    FillRect(m_w - 4, kTabStripHeight + 2, 1, m_h - kTabStripHeight - 2, kGrey);
  }
  const std::string base = BasicFolder();
  if (manager->m_chatInputShown) {
    const std::string back = base + "dialog_bg.bmp";
    DrawBitmapNamed(*this, 0, m_h - BitmapHeight(back), back);
  }
  if (m_level < 1) return;
  if (CanSetChatMode()) {
    const std::string icon = base + (manager->m_chatInputShown ? "chatmode_on.bmp" : "chatmode_off.bmp");
    CBitmapRes* bitmap = LoadUIBitmap(icon);
    const int iconWidth = bitmap ? bitmap->GetWidth() : 0;
    m_chatModeIconX = (m_optionsButton ? m_optionsButton->GetX() : m_lockIconX) - kTopButtonGap - iconWidth;
    if (bitmap) DrawBitmap(m_chatModeIconX, kTopButtonY, bitmap, true);
  }
  const ChatLayoutState* layout = ContextChatLayout();
  const bool canDrag = layout && layout->canDragWnd;
  DrawBitmapNamed(*this, m_lockIconX, kTopButtonY, base + (canDrag ? "unlock_dragwnd.bmp" : "lock_dragwnd.bmp"));
}

void UINewChatWnd::OnLButtonDown(int x, int y) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (y <= 0 || y > kTabStripHeight + 4) {
    if (m_lastFocusEdit) manager->SetFocus(m_lastFocusEdit);
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (m_level == 0 || y >= 14) return;
  if (x > m_lockIconX && x < m_lockIconX + 9) {
    if (ChatLayoutState* layout = ContextChatLayout()) layout->canDragWnd = layout->canDragWnd ? 0 : 1;
    FillRect(m_lockIconX, kTopButtonY, 15, 9, kColorKey);
    Invalidate();
  }
  if (CanSetChatMode() && x > m_chatModeIconX && x < m_chatModeIconX + 14) {
    manager->m_chatInputShown = manager->m_chatInputShown ? 0 : 1;
    LayoutInputRow();
    Invalidate();
  }
}

void UINewChatWnd::OnMouseMove(int x, int y) {
  if (InstanceUIWindowMgr()->GetCapture() == this) UIFrameWnd::OnMouseMove(x, y);
}

void UINewChatWnd::StepSize(bool grow) {
  if (!InstanceUIWindowMgr()->GetRectInfo("CHATWNDSTICKON").value) return;
  int step = grow ? 1 : -1;
  if (m_level != 0) step *= 3;
  const int next = m_level + step;
  if (next >= 1) SetLevel((next / 3) * 3 + 1);
  else if (m_level != 0) SetLevel(0);
  else SetLevel(next);
}

void UINewChatWnd::NoteOutOfRange(const char* what, intptr_t index) {
  if (m_noteLogged) return;
  m_noteLogged = true;
  plat::LogWarning("chat window: %s %ld is beyond what the window holds", what, static_cast<long>(index));
}

int64_t UINewChatWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  const bool attached = manager->GetRectInfo("CHATWNDSTICKON").value != 0;
  switch (message) {
    case kMsgSizeStep: StepSize(a1 == 0); return 0;
    case kWndMsgPageUp:
    case kWndMsgPageDown:
      if (UIChatHisBox* box = CurrentHistory()) {
        box->HandleMessage(this, message == kWndMsgPageUp ? kWndMsgScrollUp : kWndMsgScrollDown, 0, 0, 0, 0);
        plat::LogTrace("game: chat page %s, tab %d", message == kWndMsgPageUp ? "up" : "down", m_curTab);
      }
      return 0;
    case kWndMsgCommand: RunCommand(a1, a2); return 0;
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeTop && attached && sender == m_topGrip) {
        const int level = LevelOfHeight(static_cast<int>(a3));
        if (level != m_level) SetLevel(level);
      }
      return 0;
    case kMsgSetLevel: SetLevel(static_cast<int>(a1)); return 0;
    case kMsgGrowFromZero:
      if (attached && m_level == 0) SetLevel(1);
      return 0;
    case kWndMsgTabChosen: PickTab(a1); return 0;
    case kWndMsgTabIndex: DetachTab(sender, a1); return 0;
    case kMsgAttachWindow: AttachWindow(sender); return 0;
    case kWndMsgSetUp: RestorePlacement(); return 0;
    case kWndMsgAddChatLine:
      AddChatLine(reinterpret_cast<const char*>(a1), static_cast<uint32_t>(a2), static_cast<int32_t>(a3),
                  reinterpret_cast<const char*>(a4));
      return 0;
    case kWndMsgAddChatLine2: return 0;  // the same text also came as message 37
    case kWndMsgEntryPicked: PickDropDownRow(a1); return 0;
    case kMsgFocusChatEdit: manager->SetFocus(m_edit); return 0;
    case kMsgForgetTarget: ForgetTarget(reinterpret_cast<const char*>(a1)); return 0;
    case kWndMsgBeforeDraw:
      if (sender && sender == m_tabControl) OnTabRenamed(sender, reinterpret_cast<const char*>(a1), a2, a3);
      else if (sender) FillRect(sender->GetX(), sender->GetY(), sender->GetWidth(), sender->GetHeight(), kColorKey);
      return 0;
    case kWndMsgBroadcast:
      for (UIChatHisBox* box : m_hisBoxes) box->HandleMessage(this, kWndMsgBroadcast, a1, 0, 0, 0);
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
