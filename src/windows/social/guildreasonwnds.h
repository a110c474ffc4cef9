#pragma once
// The two small dialogs that ask for the reason the server keeps with a guild member's going: the
// player leaving their own guild (75), and the master, or a member whose position may expel,
// expelling another member (76), whose target the member tab hands over with message 34.
#include <array>
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UIStaticText;

class UIGuildLeaveReasonDescWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildLeaveReason;
  static constexpr int kMsgLeaveLabel = 523;
  static constexpr int kReasonBytes = 39;
  static constexpr int kLabelX = 15, kLabelY = 6, kLabelNarrower = 30, kLabelHeight = 15;
  static constexpr int kEditX = 15, kEditY = 22, kEditNarrower = 32, kEditHeight = 16;
  static constexpr int kOkFromRight = 101, kCancelFromRight = 55, kButtonsUp = 32;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIEditCtrl* ReasonEdit() const { return m_edit; }
  UIStaticText* Label() const { return m_label; }

 protected:
  virtual int OwnId() const { return kWindowId; }
  virtual int LabelMessage() const { return kMsgLeaveLabel; }
  // OK: the leave is asked for before the dialog closes.
  virtual void Confirm();
  // The typed reason (empty without the edit).
  const char* ReasonText() const;
  void CloseOwn() const;

 private:
  UIEditCtrl* m_edit = nullptr;
  UIStaticText* m_label = nullptr;
};

class UIGuildBanReasonDescWnd : public UIGuildLeaveReasonDescWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildBanReason;
  static constexpr int kMsgBanLabel = 524;
  // The target as the expel request reads it: guild id, account id, character id.
  using Target = std::array<uint32_t, 3>;

  // 34: a1 points to the target's three 32-bit values, in the order of Target.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  const Target& GetTarget() const { return m_target; }

 protected:
  int OwnId() const override { return kWindowId; }
  int LabelMessage() const override { return kMsgBanLabel; }
  // OK: the dialog closes first (it is only queued for deletion, so the reason is still there), then
  // the expulsion is asked for.
  void Confirm() override;

 private:
  Target m_target{};
};
