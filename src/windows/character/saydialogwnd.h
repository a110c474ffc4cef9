#pragma once
// The window in which a non-player character talks (window 16): its text page by page and, when the
// server offers it, one conversation button (next or close) whose press goes to the mode. The login
// mode shows its agreement text in the same window with two buttons of its own.
#include <cstdint>
#include <list>
#include <span>

#include "core/shell/gamerequestids.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UITextViewer;

class UISayDialogWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSayDialog;
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 180;
  static constexpr int kDefaultX = 200;
  static constexpr int kDefaultY = 100;
  // The conversation button (next or close) and the mode messages it sends.
  static constexpr int32_t kCmdConversation = 201;
  // Messages of the conversation.
  static constexpr int kMsgOfferNext = 25;
  static constexpr int kMsgWithdrawButton = 32;
  static constexpr int kMsgOfferClose = 63;
  static constexpr int kMsgRemoveButton = 86;
  // The state records.
  static constexpr uint16_t kTagStart = 22500;
  static constexpr uint16_t kTagEnd = 22501;
  static constexpr uint16_t kTagRow = 22503;
  static constexpr uint16_t kTagClearFlag = 22504;
  static constexpr size_t kRestoreRowBytes = 259;

  void OnCreate(int width, int height) override;
  void Resize(int width, int height) override;
  void SaveLayout() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  UITextViewer* GetViewer() const { return m_viewer; }
  const std::list<UIBitmapButton*>& GetButtons() const { return m_buttons; }
  int32_t GetModeMessage() const { return m_modeMessage; }
  int32_t GetNpcId() const { return m_npcId; }
  bool ClearsOnNextText() const { return m_clearOnNextText != 0; }

 private:
  int64_t OnCommand(intptr_t id, intptr_t a2, intptr_t a3, intptr_t a4);
  void AddButton(int32_t id, const char* name);
  void RemoveButton(int32_t id);
  void OfferButton(int32_t enter, int32_t modeMessage, const char* name);
  void TakeSavedRect(int32_t* rect);
  void Restore(std::span<const uint8_t> records);

  UITextViewer* m_viewer = nullptr;  // a child
  std::list<UIBitmapButton*> m_buttons;
  int32_t m_modeMessage = kReqNpcNext;
  int32_t m_npcId = 0;
  int32_t* m_savedRect = nullptr;
  int32_t m_clearOnNextText = 0;
};
