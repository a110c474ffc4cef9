#pragma once
// The letter being written (window 264): receiver, title, text, up to five attached items and an
// amount of raru, with the fee shown while the amount is typed. The server opens it, confirms the
// receiver, takes or refuses each attachment and answers the send; the attachments live in the
// client context's mail slots and the window keeps a copy to draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBasicButton;
class UIBmpTextButton;
class UIEditCtrl3;
class UIEditCtrl_Currency;
class UIEditCtrl_Custom;
class UIStaticText;

class UIKsdexComposeWnd : public UIFrameWnd, public IItemLinkReceiver {
 public:
  static constexpr int kWindowId = kWindowIdMailCompose;
  static constexpr int32_t kCmdClose = 184;
  static constexpr int32_t kCmdNameCheck = 196;
  static constexpr int32_t kCmdSend = 328;
  static constexpr int32_t kCmdBody = 474;
  static constexpr int kNameMaxBytes = 50;
  static constexpr int kTitleMaxBytes = 50;
  static constexpr int kBodyMaxBytes = 500;
  static constexpr int kRaruMaxBytes = 13;
  static constexpr int64_t kFeePerAttachment = 2500;
  // The window messages of the item drag: a stack of one dropped, and a detach.
  static constexpr int kMsgAttachDragged = 38;
  static constexpr int kMsgDetachDragged = 104;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // An inventory item dropped here: one is attached at once, more ask for the count first.
  void OnDrop(int x, int y, const void* item) override;
  // Over an attachment from the inventory: it is lifted to be put back.
  void OnLButtonDown(int x, int y) override;
  // Over an item of the row: its balloon.
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // A shift-clicked item: "<name>" at the body's end with its tag, while the tag control takes
  // another (three at most, and only while the body keeps within its limit).
  void InsertItemLink(const CItemRecord& item) override;
  // The body's tags, or null before the first link and after the last tag went.
  const UIItemTagOnMail* ItemTags() const { return m_tags.get(); }
  // The body as it is sent: the tag control's text with the item links when it has one.
  std::string BodyToSend() const;

  void SetReceiverName(const std::string& name);
  void SetReceiverInfo(int32_t characterId, int32_t job, int32_t level, const std::string& name);
  // The typed amount without its commas, read as a 64-bit number (0 for a text that is no number).
  int64_t GetRaruAmount() const;
  // 2500 for every filled mail slot plus 2 % of the typed amount.
  int64_t ComputeFee() const;

  UIEditCtrl_Custom* ReceiverEdit() const { return m_receiver; }
  UIEditCtrl_Custom* ConfirmedReceiver() const { return m_confirmed; }
  UIEditCtrl_Custom* TitleEdit() const { return m_title; }
  UIEditCtrl3* BodyEdit() const { return m_body; }
  UIEditCtrl_Currency* RaruEdit() const { return m_raru; }
  UIStaticText* IdCodeText() const { return m_idCode; }
  int32_t ReceiverCharacterId() const { return m_receiverId; }
  const std::vector<CItemRecord>& Attachments() const { return m_attachments; }

 private:
  void NameCheck();
  void Send();
  void RebuildAttachments();
  void SyncItemTags();
  void Notice(int message, uint32_t colour) const;

  UIEditCtrl_Custom* m_receiver = nullptr;
  UIEditCtrl_Custom* m_confirmed = nullptr;
  UIBmpTextButton* m_nameCheck = nullptr;
  UIStaticText* m_level = nullptr;
  UIStaticText* m_job = nullptr;
  UIStaticText* m_idCode = nullptr;
  int32_t m_receiverId = 0;
  UIEditCtrl_Custom* m_title = nullptr;
  UIEditCtrl3* m_body = nullptr;
  UIBasicButton* m_send = nullptr;
  UIEditCtrl_Currency* m_raru = nullptr;
  std::vector<CItemRecord> m_attachments;
  int64_t m_fee = 0;
  std::unique_ptr<UIItemTagOnMail> m_tags;
};

// The letter being written now, or null.
UIKsdexComposeWnd* OpenKsdexCompose();
