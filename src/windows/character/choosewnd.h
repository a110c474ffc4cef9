#pragma once
// The options of a non-player character's menu (window 17, beside the conversation window): one
// entry goes back to the game mode; OK shares the conversation buttons' repeat guard.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIListBox;

class UIChooseWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdChoose;
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  static constexpr int kDefaultX = 200;
  static constexpr int kDefaultY = 300;
  static constexpr int kMsgAddOption = 27;
  static constexpr int kMsgNpcId = 28;
  // An option holding this message-table text is counted but not shown.
  static constexpr int kMsgHiddenOption = 666;
  static constexpr const char* kItemPrefix = "^nItemID^";
  static constexpr size_t kItemDigits = 9;
  static constexpr uint16_t kTagStart = 21900;
  static constexpr uint16_t kTagEnd = 21901;
  static constexpr uint16_t kTagRow = 21903;
  static constexpr size_t kRestoreRowBytes = 259;

  void OnCreate(int width, int height) override;
  void SaveLayout() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  UIListBox* GetList() const { return m_list; }
  const std::vector<int32_t>& GetRowOptions() const { return m_rowOptions; }
  // The row an option shows as: the item's name for "^nItemID^" and digits, else the text itself;
  // false when the option is hidden.
  static bool OptionRowText(const std::string& option, std::string& row);

 private:
  void AddOption(const char* text);
  void Answer();
  void TakeSavedRect(int32_t* rect);
  void Restore(std::span<const uint8_t> records);

  int32_t m_optionCounter = -1;
  std::vector<int32_t> m_rowOptions;
  UIListBox* m_list = nullptr;  // a child
  int32_t m_npcId = 0;
  int32_t* m_savedRect = nullptr;
};
