#pragma once
// The chat line and the whisper-name field: one-line fields that recall what was sent (30 lines,
// 30 names) with Up and Down. The chat line also carries the item tags linked into it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/editctrl.h"

class CItemRecord;
class UIItemTagCtrl;

class UIChatEditCtrl : public UIEditCtrl {
 public:
  static constexpr size_t kHistoryLimit = 30;
  static constexpr uint32_t kTagColor = 0x12B8A4;

  UIChatEditCtrl();
  ~UIChatEditCtrl() override;

  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // After the window has sent the line: a new line joins the history (the oldest goes past 30), a
  // recalled one replaces its entry; the field then shows the next entry, or nothing at the end.
  void AddToHistory();
  // Puts the item's tag at the end of the line; nothing when a tag may not be added.
  void InsertItemLink(const CItemRecord& item);

  UIItemTagCtrl* GetItemTagCtrl() const { return m_tagCtrl.get(); }
  const std::vector<std::string>& GetHistory() const { return m_history; }
  int GetHistoryIndex() const { return m_historyIndex; }

 private:
  void RecallHistory(int direction);

  std::vector<std::string> m_history;
  std::string m_typingLine;  // the line being typed when the history was entered
  int32_t m_historyIndex = 0;
  std::unique_ptr<UIItemTagCtrl> m_tagCtrl;
};

class UIWhisperEditCtrl : public UIEditCtrl {
 public:
  static constexpr size_t kNameLimit = 30;

  void OnKillFocus() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SetText(const char* text) override;

  const std::vector<std::string>& GetNames() const { return m_names; }
  int GetNameIndex() const { return m_nameIndex; }
  // The chat window's target list: the index of the name (appended when absent; -1 for an empty
  // name), the current index (the name count is the empty row), and a name leaving the list (its
  // former index, or -1 when it was not there).
  int AddName(const std::string& name);
  void SetNameIndex(int index) { m_nameIndex = index; }
  int RemoveName(const std::string& name);

 private:
  // The current name joins the list unless it is empty or already there.
  void UpdateNames();

  std::vector<std::string> m_names;
  int32_t m_nameIndex = 0;
};

// Shift and a click on an identified item: its link goes into the input that has the focus, by the
// input's control id (473, 477 the focused chat line; 476 the chat window's input edit; 474 the mail
// compose window; 475 the megaphone window). False when nothing took it.
bool InsertItemLinkIntoFocus(const CItemRecord& item);
