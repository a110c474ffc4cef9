#pragma once
// The chat window (window 1): one tab with its history box per attached record of the context's
// chat layout, each tab showing the line kinds its options allow; the input row with the whisper
// target, the chat line and the target, size and chat-mode buttons; size levels from the input row
// alone to fifteen rows of history. Every chat line of the client arrives here as message 37, and
// every typed line leaves here for the current mode.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/chatwindows.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"
#include "windows/mapchat/chatlinerouting.h"

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox;
class UIResizer;
class UITabControl;
class UIWhisperEditCtrl;
struct ChatSubWndInfo;

class UINewChatWnd : public UIFrameWnd, public IChatInputWindow, public IChatLogWindow {
 public:
  static constexpr int kWindowId = kWindowIdNewChat;
  static constexpr int32_t kEditId = 473;
  static constexpr int kHiddenXY = -100;
  static constexpr int kWidth = 600;
  static constexpr int kMaxLevel = 15;
  static constexpr int kInputRowHeight = 24;
  static constexpr int kTabStripHeight = 16;
  static constexpr int kStripX = 3;  // the tab strip's left edge
  static constexpr int kTabLimit = 10;
  static constexpr uint32_t kRed = 0x000000FF;
  static constexpr uint32_t kNameRefusalColor = 0x0064FFFF;

  // The window's own messages (a1.. as noted).
  static constexpr int kMsgSizeStep = 2;       // a1: 0 grow, else shrink
  static constexpr int kMsgSetLevel = 15;      // a1: level
  static constexpr int kMsgGrowFromZero = 16;  // level 0 becomes 1
  static constexpr int kMsgFocusChatEdit = 54;
  static constexpr int kMsgForgetTarget = 70;   // a1: whisper target name
  static constexpr int kMsgAttachWindow = 118;  // from a detached window
  // Commands (message 6).
  static constexpr int32_t kCmdOptions = 176;
  static constexpr int32_t kCmdCloseTab = 185;
  static constexpr int32_t kCmdSize = 195;
  static constexpr int32_t kCmdSetRecipient = 208;
  static constexpr int32_t kCmdChatMode = 221;
  static constexpr int32_t kCmdDetach = 341;
  static constexpr int32_t kCmdNewTab = 357;
  static constexpr int32_t kHistoryBoxId = 476;
  // Message-table texts.
  static constexpr int kMsgTypedLink = 3042;
  static constexpr int kMsgLinkInName = 2812;
  static constexpr int kMsgAsciiOnly = 190;
  static constexpr int kMsgNoWhisperTarget = 192;
  static constexpr int kMsgTabLimit = 1578;
  static constexpr int kMsgModeAll = 85;
  static constexpr int kMsgModeParty = 86;
  static constexpr int kMsgModeGuild = 437;
  static constexpr int kMsgModeClan = 2361;
  static constexpr int kMsgTipSetRecipient = 3187;
  static constexpr int kMsgTipChatMode = 3188;
  static constexpr int kMsgTipSize = 3189;

  UINewChatWnd();
  ~UINewChatWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void Resize(int width, int height) override;
  void Move(int x, int y) override;
  void SetShow(int visible) override;
  void SaveLayout() override;
  bool GetChatBackPanel(UIBackPanel& panel) override;
  void DrawBackPanel() override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The height of a size level: the input row alone at 0, then 14-pixel rows under the tab strip.
  static int HeightOfLevel(int level);
  // The level a grip drag to that height gives.
  static int LevelOfHeight(int height);
  void SetLevel(int level);
  void LayoutTopButtons();
  // The input row in its place while the manager's input flag is set, else out of view.
  void LayoutInputRow();
  // The current tab's box in view, the others out of it.
  void SelectTab(bool show);
  // An open input row with nothing typed closes; otherwise the row opens with the focus, emptied.
  // The item tags of the line go either way.
  void ToggleInput() override;
  // The save-chat command: each named tab's box, then each open detached window's, into a new log
  // of the "Chat" folder (newchatwnd_log.cpp).
  void SaveLog() override;
  // Link markup as the window shows it: the navigation link expanded, then every item link that
  // names a known item turned into its label by the history (the whole client asks this while the
  // chat window exists, for balloons, viewers and whispers).
  std::string ConvertTagText(std::string_view text) const;

  // Message 37: the line into every tab and detached window whose options show its kind.
  void AddChatLine(const char* text, uint32_t colour, int32_t kind, const char* name);
  // Command 167: the typed line to the mode, or its refusal.
  void SendLine();
  void AddNewTab();
  void CloseCurrentTab();
  // Message 117: the current tab becomes a detached window (a sender other than this window dragged
  // it out, and the window follows the mouse).
  void DetachTab(UIWindow* sender, intptr_t draggedIndex);
  // Message 118: the detached window becomes a tab again, when the strip has room for its name.
  void AttachWindow(UIWindow* sender);

  int GetLevel() const { return m_level; }
  int GetCurrentTab() const { return m_curTab; }
  int GetTabWidth() const { return m_tabWidth; }
  int32_t GetDropDownMode() const { return m_dropDownMode; }
  const std::vector<UIChatHisBox*>& HistoryBoxes() const { return m_hisBoxes; }
  // The current tab's box (null without tabs).
  UIChatHisBox* CurrentHistory() const;

  // Children.
  UIWindow* m_lastFocusEdit = nullptr;
  UIResizer* m_inputBack = nullptr;
  UIChatEditCtrl* m_edit = nullptr;
  UIWhisperEditCtrl* m_whisperEdit = nullptr;
  UIBitmapButton* m_setRecipientButton = nullptr;
  UIBitmapButton* m_sizeButton = nullptr;
  UIBitmapButton* m_chatModeButton = nullptr;
  UIBitmapButton* m_newTabButton = nullptr;
  UIBitmapButton* m_closeTabButton = nullptr;
  UIBitmapButton* m_detachButton = nullptr;
  UIBitmapButton* m_optionsButton = nullptr;
  UITabControl* m_tabControl = nullptr;
  UIResizer* m_topGrip = nullptr;

 private:
  void BuildInputRow(int height);
  void BuildTopButtons();
  UIChatHisBox* MakeHistoryBox();
  void AddTabOf(const ChatSubWndInfo& record);
  void RecomputeTabWidth();
  void PlaceInputRow(bool shown);
  void RestorePlacement();
  std::vector<int> Placement() const;
  void StepSize(bool grow);
  void PickTab(intptr_t index);
  void OnTabRenamed(UIWindow* sender, const char* name, intptr_t index, intptr_t formerWidth);
  void RunCommand(intptr_t command, intptr_t a2);
  void OpenTargetList();
  void OpenChatModeList();
  void PickDropDownRow(intptr_t row);
  void ForgetTarget(const char* name);
  void SetTargetByName(const std::string& name);
  void TellOptionsWindow(int32_t mode);
  void Refuse(int message, uint32_t colour);
  // Logs once per window that an index from a sender fell outside what the window holds.
  void NoteOutOfRange(const char* what, intptr_t index);

  UIBackPanel m_backPanel;
  PreparedChatLine m_preparedLine;  // every line's pieces, in buffers made once
  int32_t m_dropDownMode = 0;
  std::vector<UIChatHisBox*> m_hisBoxes;
  int m_lockIconX = 0;
  int m_chatModeIconX = 0;
  int m_curTab = 0;
  int m_tabWidth = 0;
  int m_level = 0;
  bool m_noteLogged = false;
  // What the last full layout left (Placement()): a set-up that finds it unchanged lays out nothing.
  std::vector<int> m_laidOut;
};
