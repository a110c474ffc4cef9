#pragma once
// The memo entry (window 274): a 250 x 42 window at the pointer with an edit of 20 bytes and a save
// button; saving adds the note at the point chosen on the mini map to the map's memo file and the
// mini map shows it.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;

// The point chosen on the mini map that the entry window saves (kept until the next placement).
struct MemoEntryState {
  int32_t pendingX = 0;
  int32_t pendingY = 0;
  // The folder of the memo files (tests put a temporary one here); empty: the client's "memo".
  std::string folder;
  void Reset() { *this = MemoEntryState(); }
};
MemoEntryState& MemoEntry();
// The memo folder in use.
std::string MemoFolder();

class UIEditctrlWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEditCtrl;
  static constexpr int32_t kCmdSave = 167;
  static constexpr int kMemoMaxBytes = 20;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIEditCtrl* Edit() const { return m_edit; }

 private:
  void Save();

  UIEditCtrl* m_edit = nullptr;
};
