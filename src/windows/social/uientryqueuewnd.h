#pragma once
// The entry queue window (window 157), where the player picks a battlefield of the entry queue and
// applies for it alone, with the party or with the guild: the list of battlefields on the left,
// the picked one's picture and details on the right, the apply buttons and the help below.
//
// The window keeps no queue state: the pick is the entry queue manager's current entry, and the
// applications are the manager's requests.
#include <cstdint>
#include <map>
#include <string>

#include "ui/controls/listbox.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIStaticText;
struct EntryQueueRecord;
struct UIRectInfo;

// The battlefield list: one row per display name, each row keeping the record id it stands for.
class UIEntryQueueListBox : public UIListBox {
 public:
  static constexpr int kWidth = 130;
  static constexpr int kHeight = 270;

  // A row for the text unless one exists: a second record of the same name keeps the first's row.
  virtual void AddStringWithValue(const std::string& text, int32_t value);
  // The id of the row's record, -1 for a row that names none.
  virtual int32_t GetValueAt(int row) const;
  // A released click on a row tells the parent which (message 135).
  void OnLButtonUp(int x, int y) override;

 private:
  std::map<std::string, int32_t> m_values;
};

class UIEntryQueueWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEntryQueue;
  static constexpr int kWidth = 350;
  static constexpr int kHeight = 350;
  static constexpr int kMsgRowPicked = 135;  // a1: the list's id, a2: the row picked
  // The button commands.
  static constexpr int32_t kCmdApplyAlone = 0;
  static constexpr int32_t kCmdApplyParty = 1;
  static constexpr int32_t kCmdApplyGuild = 2;
  static constexpr int32_t kCmdHelp = 3;
  static constexpr int32_t kCmdClose = 4;
  // The details shown: name, goal, teams, condition, three rewards.
  static constexpr int kDetailCount = 7;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The record becomes the manager's current entry and its details are shown.
  void ShowEntry(const EntryQueueRecord& record);
  // Asks "<display name> <text>"; false without a current entry or on no.
  bool ConfirmApply(const std::string& text);

  int32_t GetPickedRow() const { return m_pickedRow; }
  UIEntryQueueListBox* GetList() const { return m_list; }
  // The value text of a detail (0..6), empty before the window is made.
  std::string GetDetailText(int index) const;

  // The details' texts of a record, in label order.
  static std::string LevelConditionText(const EntryQueueRecord& record);

 private:
  void TakeRecord(UIRectInfo* record);
  // The application of the kind behind the command, after its checks.
  void Apply(int32_t command);

  UIEntryQueueListBox* m_list = nullptr;
  UIStaticText* m_labels[kDetailCount] = {};
  UIStaticText* m_values[kDetailCount] = {};
  std::string m_valueTexts[kDetailCount];
  UIRectInfo* m_record = nullptr;
  int32_t m_pickedRow = 0;
};
