#include "windows/character/dialogparts.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

CharacterDialogState CharacterDialogs;

namespace dialogparts {

namespace {

constexpr int kMsgMailComposeOpen = 2730;
constexpr uint32_t kNoticeColour = 0x64FFFF;

UIBitmapButton* AddButton(UIWindow& parent, int id, int x, int y, const std::string& base,
                          const char* const suffixes[3]) {
  const std::string path = std::string(kUIFolder) + base;
  return wndparts::AddButton(&parent, new UIBitmapButton(), id, x, y, path + suffixes[0], path + suffixes[1],
                             path + suffixes[2]);
}

}  // namespace

UIBitmapButton* AddDialogButton(UIWindow& parent, int id, int x, int y, const std::string& base) {
  static const char* const kSuffixes[3] = {".bmp", "_a.bmp", "_b.bmp"};
  return AddButton(parent, id, x, y, base, kSuffixes);
}

UIBitmapButton* AddLetterButton(UIWindow& parent, int id, int x, int y, const std::string& base) {
  static const char* const kSuffixes[3] = {"a.bmp", "b.bmp", "c.bmp"};
  return AddButton(parent, id, x, y, base, kSuffixes);
}

void AddOkAndCancel(UIWindow& parent) {
  AddDialogButton(parent, kBtnOk, 189, 96, "btn_ok");
  AddDialogButton(parent, kBtnCancel, 234, 96, "btn_cancel");
}

void AddLetterButtons(UIWindow& parent, std::span<const LetterButtonRow> rows) {
  for (const LetterButtonRow& row : rows) AddLetterButton(parent, row.id, row.x, row.y, row.base);
}

void DrawMessagePanel(UIWindow& window) { window.DrawBitmap(0, 0, InterfacePicture("win_msgbox.bmp"), false); }

UITextViewer* AddMessagePanelText(UIWindow& window, int width, int height, const char* text, int rowBytes) {
  auto* viewer = new UITextViewer();
  viewer->Init(10, 22, width - 20, height - 55, 1);
  viewer->m_textColor = 0xFF000000u | ColorChipRef(2, 2);
  viewer->Invalidate();
  window.AddChild(viewer);
  viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(text), rowBytes, 0, 0);
  return viewer;
}

CBitmapRes* InterfacePicture(const std::string& name) { return LoadUIBitmap(std::string(kUIFolder) + name); }

void AskItemAmount(int32_t purpose, intptr_t value) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  windows->OpenAndRaise(kWindowIdItemDropCount, 1);  // its answer does not tell whether it opened
  if (UIWindow* amount = windows->FindWindowById(kWindowIdItemDropCount))
    amount->HandleMessage(nullptr, kWndMsgStateChanged, purpose, value, 0, 0);
}

void ChatLine(const std::string& text, uint32_t colour) {
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
}

void SendPacket(std::vector<uint8_t> packet) {
  if (CharacterDialogs.packetSink) CharacterDialogs.packetSink(packet);
  else if (CKesConnection* connection = InstanceCKesConnection())
    connection->SendPacket(static_cast<int>(packet.size()), packet.data());
}

void SendSecretPacket(std::vector<uint8_t>& packet) {
  if (CharacterDialogs.packetSink) CharacterDialogs.packetSink(packet);
  else if (CKesConnection* connection = InstanceCKesConnection())
    connection->SendPacket(static_cast<int>(packet.size()), packet.data());
  // Through a volatile pointer, so that the wipe of bytes about to be freed is not left out.
  volatile uint8_t* bytes = packet.data();
  for (size_t i = 0; i < packet.size(); ++i) bytes[i] = 0;
  packet.clear();
}

bool TakeConversationPress() {
  const uint32_t now = timeGetTime();
  if (CharacterDialogs.conversationPressTaken && now - CharacterDialogs.lastConversationPress < kRepeatGuardMs) {
    return false;
  }
  CharacterDialogs.conversationPressTaken = true;
  CharacterDialogs.lastConversationPress = now;
  return true;
}

bool RefusedWhileComposingMail() {
  if (!InstanceUIWindows()->FindWindowById(kWindowIdMailCompose)) return false;
  ChatLine(GetMsgString(kMsgMailComposeOpen), kNoticeColour);
  return true;
}

void FitSavedRect(int32_t* rect, int width, int height, int defaultX, int defaultY) {
  const UIWindows* manager = InstanceUIWindows();
  const bool fits = rect[2] == width && rect[3] == height && rect[0] >= 0 && rect[1] >= 0 &&
                    rect[0] + rect[2] <= manager->ScreenWidth() && rect[1] + rect[3] <= manager->ScreenHeight();
  if (fits) return;
  rect[0] = defaultX;
  rect[1] = defaultY;
  rect[2] = width;
  rect[3] = height;
}

}  // namespace dialogparts
