#pragma once
// The letter (window 265): one mail's sender, title and text, its attached items and raru, with
// buttons to take the items, take the raru, answer and delete. The read answer makes it for the
// manager's current mail; the inbox ignores everything while it is open.
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBasicButton;
class UIBitmapButton;
class UIEditCtrl3;

class UIKsdexContentsWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMailContents;
  static constexpr int32_t kCmdTakeItems = 172;
  static constexpr int32_t kCmdTakeRaru = 173;
  static constexpr int32_t kCmdClose = 184;
  static constexpr int32_t kCmdDelete = 194;
  static constexpr int32_t kCmdReply = 288;
  static constexpr int32_t kCmdBody = 487;
  // The message that disables the reply button of a mail that wants no answer.
  static constexpr int kMsgDisableReply = 106;
  static constexpr int kBodyMaxBytes = 500;
  static constexpr int kItemSlots = 5;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  // Over an item of the row: its balloon.
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void SetMail(const std::string& sender, const std::string& title, const std::string& body, uint8_t itemCount,
               int64_t raru, uint8_t flags);
  // Called by the answers to taking.
  void SetTakeItemsDisabled(bool disabled);
  void SetTakeRaruDisabled(bool disabled);
  void OnItemsTaken();
  void OnRaruTaken();
  // The item under a point of the item row, or -1.
  int GetItemAt(int x, int y) const;

  const std::string& Sender() const { return m_sender; }
  const std::string& Title() const { return m_title; }
  int64_t Raru() const { return m_raru; }
  bool NoReply() const { return m_noReply; }
  const std::vector<CItemRecord>& Items() const { return m_items; }
  UIEditCtrl3* BodyView() const { return m_body; }
  UIBitmapButton* TakeItemsButton() const { return m_takeItems; }
  UIBitmapButton* TakeRaruButton() const { return m_takeRaru; }
  UIBasicButton* ReplyButton() const { return m_reply; }
  UIBasicButton* DeleteButton() const { return m_delete; }

 private:
  void RebuildItems();
  void TakeItems();
  void TakeRaru();
  void Close();
  void Delete();

  UIEditCtrl3* m_body = nullptr;
  std::string m_sender;
  std::string m_title;
  int64_t m_raru = 0;
  std::vector<CItemRecord> m_items;
  UIBitmapButton* m_takeItems = nullptr;
  UIBitmapButton* m_takeRaru = nullptr;
  UIBasicButton* m_delete = nullptr;
  UIBasicButton* m_reply = nullptr;
  bool m_noReply = false;
};

// The letter open now, or null.
UIKsdexContentsWnd* OpenKsdexContents();
