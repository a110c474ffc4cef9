#pragma once
// A whisper window: the conversation with one partner. Every whisper window has window id 67; the
// window manager keeps them in a map by partner name and hands each the one saved whisper
// rectangle, so the next window opens where the last one closed. The window shows the lines in a
// history box, sends what is typed in its input line as whispers to the partner (or runs it as a
// chat command), offers a small menu (save the conversation, add the partner as a friend), copies
// the partner's code on a double click on the title and writes the conversation to a log.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/popupmenuentry.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox2;
class UIResizer;
struct UIWindowRect;

class UIWhisperWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  static constexpr int kMaxWidth = 512;
  static constexpr int kMaxHeight = 384;
  static constexpr int kSizeStep = 32;
  static constexpr int kInputMaxLength = 70;
  // The title line's buffer holds 127 bytes and its end; a partner's name is at most 24 bytes.
  static constexpr size_t kTitleLineBytes = 127;
  static constexpr size_t kNameBytes = 24;
  static constexpr int kTitleStripHeight = 16;
  // Commands: Enter and the input line send the line; the close button closes the window.
  static constexpr int32_t kCmdSend = 167;
  static constexpr int kEditId = 473;
  // The popup menu's commands, by which the game mode maps a pick.
  static constexpr int32_t kMenuSaveLog = 11;
  static constexpr int32_t kMenuAddFriend = 21;
  // Message-table texts: typed link markup, a non-ASCII line on the ASCII-only service, the
  // menu's two entries.
  static constexpr int kMsgTypedLink = 3042;
  static constexpr int kMsgAsciiOnly = 190;
  static constexpr int kMsgSaveLog = 312;
  static constexpr int kMsgAddFriend = 358;
  // The manager's colour selector of the echo of the player's own whisper, and the line colours.
  static constexpr intptr_t kOwnEchoSelector = 0x7800;
  static constexpr uint32_t kOwnLineColour = 0x0000FFFF;
  static constexpr uint32_t kPartnerLineColour = 0x00E8DDB6;
  static constexpr uint32_t kRefusedColour = 0x000000FF;
  static constexpr uint32_t kCopiedColour = 0x0064FFFF;
  static constexpr uint32_t kOutlineColour = 0x00C0C0C0;
  static constexpr uint32_t kTitleColour = 0x00FFFFFF;
  // The back panel's colours (alpha, red, green, blue) and the title band's height.
  static constexpr uint32_t kBackPanelColour = 0x66000000;
  static constexpr uint32_t kTitleBandColour = 0x449EB6E4;
  static constexpr int kTitleBandHeight = 17;
  // Where the first whisper window opens when no valid rectangle was saved.
  static constexpr int kDefaultX = 0;
  static constexpr int kDefaultY = 347;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  bool GetChatBackPanel(UIBackPanel& panel) override;
  // A dark translucent panel under the window with a lighter band under its title.
  void DrawBackPanel() override;

  // A grip drag: the size within 280..512 by 120..384, cut down to 32-pixel steps.
  static void SnapGripSize(int& width, int& height);
  // "With  <title> [<code>]" (without the code when there is none), at most 127 bytes.
  std::string TitleLine() const;
  // The conversation into a new file of the "Whisper" folder named after the partner; the path
  // written, or empty when nothing was.
  std::string SaveLog();

  // The partner's name is cut to the 24 bytes of a name.
  void SetPartnerName(const std::string& name) { m_partner = name.substr(0, kNameBytes); }
  const std::string& GetPartnerName() const { return m_partner; }
  void SetTitle(const std::string& title) { m_title = title; }
  const std::string& GetTitle() const { return m_title; }
  void SetPartnerCode(const std::string& code) { m_partnerCode = code; }
  const std::string& GetPartnerCode() const { return m_partnerCode; }
  const std::vector<PopupMenuEntry>& MenuEntries() const { return m_menuEntries; }

  UIResizer* m_grip = nullptr;
  UIChatEditCtrl* m_edit = nullptr;
  UIChatHisBox2* m_history = nullptr;
  UIBitmapButton* m_closeButton = nullptr;

 private:
  void SendLine();
  void ResizeByGrip(int width, int height);
  void TakeSavedRect(UIWindowRect* record);
  void AddLine(const char* text, intptr_t selector);
  void OpenMenu();
  void CopyPartnerCode();

  std::string m_partner;
  std::string m_title;
  std::vector<PopupMenuEntry> m_menuEntries;
  UIWindowRect* m_savedRect = nullptr;
  std::string m_partnerCode;
};
