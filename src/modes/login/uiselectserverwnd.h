#pragma once
// The server chooser (window 2): a framed list of server groups or servers. The login mode tells it
// with message 80 which mode message carries the chosen row and under which registry value the last
// choice is remembered; OK (the button, Enter or a double click) sends the row and remembers it.
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIServerListBox;

class UISelectServerWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSelectServer;
  static constexpr int32_t kCmdQuit = 204;
  static constexpr int kMsgCaption = 2082;
  static constexpr int kMsgZoneCaption = 2083;
  // The quit button's place once the list holds server groups (the cancel button's).
  static constexpr int kQuitX = 234;

  UISelectServerWnd() { m_enterCommandId = kBtnOk; }

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // A row of the list with the balloon shown while the pointer rests on it (none when empty).
  void AddRow(const std::string& text, const std::string& balloon);

  UIServerListBox* GetList() const { return m_list; }
  UIBitmapButton* GetQuitButton() const { return m_quit; }
  const std::string& GetValueName() const { return m_valueName; }
  int32_t GetRememberedRow() const { return m_rememberedRow; }
  int32_t GetResultMessage() const { return m_resultMessage; }

 private:
  void Choose();

  UIServerListBox* m_list = nullptr;  // children
  UIBitmapButton* m_quit = nullptr;
  std::string m_valueName;
  int32_t m_rememberedRow = 0;
  int32_t m_resultMessage = 0;
};
