#pragma once
// The mailbox (window 263): the three boxes of the mail manager and a search view, six rows a
// page, each with a check box, the title, the sender, a status icon, an attachment icon and the
// time left. From it a mail is opened, answered, written, deleted or emptied of its attachments,
// one by one, by the checked rows or all at once; the lists change only through the server's
// answers, which call back into it.
//
// Rows keep their mails' whole 64-bit ids and tabs, so a command on a row reaches that mail even
// when its id lies outside 32 bits or (in the search view) in another box.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBasicButton;
class UIBitmapButton;
class UIBmpRadioBtn;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UITextButton;

class UIKsdexInboxWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMailInbox;
  static constexpr int kRowCount = 6;
  static constexpr int kRowTop = 121;
  static constexpr int kRowStep = 44;
  // The tab buttons' tabs; the search view is the fourth.
  static constexpr int32_t kTabGeneral = 0;
  static constexpr int32_t kTabNotice = 1;
  static constexpr int32_t kTabReturned = 2;
  static constexpr int32_t kTabSearch = 3;
  static constexpr int kTabButtons = 4;
  // The tab captions by tab (General, Notice, Returned, Search) and the two bulk buttons' captions
  // when no row is checked.
  static constexpr int kTabCaptions[kTabButtons] = {3547, 3546, 3548, 3549};
  static constexpr int kMsgDeleteAll = 3589;
  static constexpr int kMsgTakeAll = 3592;
  // Commands (message 6, a1).
  static constexpr int32_t kCmdDeleteChecked = 194;
  static constexpr int32_t kCmdCheckChanged = 196;
  static constexpr int32_t kCmdRadio = 198;
  static constexpr int32_t kCmdWrite = 288;
  static constexpr int32_t kCmdPreviousPage = 299;
  static constexpr int32_t kCmdNextPage = 300;
  static constexpr int32_t kCmdSearch = 304;
  static constexpr int32_t kCmdRefresh = 398;
  static constexpr int32_t kCmdDeleteAll = 529;
  static constexpr int32_t kCmdTakeChecked = 530;
  static constexpr int32_t kCmdTakeAll = 531;
  // The row buttons (message 98, a1).
  static constexpr int32_t kCmdReply = 305;
  static constexpr int32_t kCmdOpenMail = 306;
  // The search-by buttons' value in command 198.
  static constexpr int32_t kSearchByValue = 304;
  static constexpr int kSearchMaxBytes = 16;

  struct MailRef {
    int32_t tab = -1;
    int64_t id = 0;
    bool operator==(const MailRef&) const = default;
  };

  UIKsdexInboxWnd();

  bool WantsDataRefresh() override { return true; }
  void OnCreate(int width, int height) override;
  void OnProcess() override {}
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseHover(int, int) override {}
  void OnRButtonDown(int, int) override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Called by the mail answers.
  void NextPage();
  void ResetPage();
  void SetButtonsDisabled(bool disabled);

  // False when the mail is not held or still carries something; else the delete request.
  bool DeleteMail(int32_t tab, int64_t id);
  // The requests for the items, then the raru, that the mail carries.
  void TakeAttachments(int32_t tab, int64_t id);
  void DeleteAllMails();
  void TakeAllAttachments();
  // The search of the typed text in the senders or titles of all three boxes, in scan order.
  void SearchBySender(const std::string& text);
  void SearchByTitle(const std::string& text);

  uint32_t Page() const { return m_page; }
  bool InSearchView() const { return m_searchView; }
  const std::vector<MailRef>& SearchResult() const { return m_searchResult; }
  // The mail a row shows (tab -1 for an empty row).
  const MailRef& RowMail(int row) const { return m_rowMails[static_cast<size_t>(row)]; }
  UICheckBox* RowCheck(int row) const { return m_rowChecks[static_cast<size_t>(row)]; }
  UITextButton* RowTitle(int row) const { return m_rowTitles[static_cast<size_t>(row)]; }
  UITextButton* RowSender(int row) const { return m_rowSenders[static_cast<size_t>(row)]; }
  UIBmpRadioBtn* TabButton(int32_t tab) const { return m_tabs[static_cast<size_t>(tab)]; }
  UIRadioBtn* SearchByTitleButton() const { return m_byTitle; }
  UIRadioBtn* SearchBySenderButton() const { return m_bySender; }
  UIEditCtrl* SearchEdit() const { return m_searchEdit; }
  UIBasicButton* BulkDeleteButton() const { return m_bulkDelete; }
  UIBasicButton* BulkTakeButton() const { return m_bulkTake; }
  UIBitmapButton* NextPageButton() const { return m_next; }

 private:
  void AddControls();
  void AddRow(int row);
  void DrawLoading();
  void DrawRows();
  void DrawCount();
  void DrawRowIcons(int row, uint8_t flags, uint8_t read, bool returned);
  // False (nothing drawn) when the mail has expired.
  bool DrawRowExpiry(int row, int64_t expiry, bool returned);
  void SetRow(int row, const MailRef& mail, const std::string& title, const std::string& sender, uint8_t read,
              uint8_t deleted);
  void EmptyRow(int row);
  void TraceView();

  int64_t HandleCommand(UIWindow* sender, int32_t id, intptr_t value);
  void OnTextButton(UIWindow* sender, int32_t id);
  void SwitchTab(int32_t tab);
  void ChooseSearchBy(UIWindow* sender);
  void Search();
  void Reply(const MailRef& mail);
  void UpdateBulkButtons();
  void ClearRowChecks();
  std::vector<MailRef> CheckedMails() const;
  // The mails of the current tab, or the search result's entries still held.
  std::vector<MailRef> ShownMails() const;
  size_t ShownCount() const;
  std::string TabCaption() const;
  void DeleteChecked();
  void AskDeleteAll();
  void TakeChecked();
  void AskTakeAll();
  int RowOf(UIWindow* button) const;
  // The open request (0x0AC0) or the refresh (0x0AC1): the smallest id of tabs 0, 2 and 1.
  static void SendListRequest(uint16_t packetId);
  // Whether the compose or the reading window is open (the inbox is inert then).
  static bool IsCovered();

  uint32_t m_page = 0;
  bool m_searchView = false;
  std::vector<MailRef> m_searchResult;
  std::array<MailRef, kRowCount> m_rowMails{};
  std::array<UICheckBox*, kRowCount> m_rowChecks{};
  std::array<UITextButton*, kRowCount> m_rowTitles{};
  std::array<UITextButton*, kRowCount> m_rowSenders{};
  std::array<UIBmpRadioBtn*, kTabButtons> m_tabs{};
  UIRadioBtn* m_byTitle = nullptr;
  UIRadioBtn* m_bySender = nullptr;
  UIEditCtrl* m_searchEdit = nullptr;
  UIBitmapButton* m_refresh = nullptr;
  UIBitmapButton* m_write = nullptr;
  UIBitmapButton* m_previous = nullptr;
  UIBitmapButton* m_next = nullptr;
  UIBasicButton* m_bulkDelete = nullptr;
  UIBasicButton* m_bulkTake = nullptr;
  // The view last traced: tab (3 the search view) and page.
  int32_t m_tracedTab = -1;
  int64_t m_tracedPage = -1;
};

// The inbox open now, or null.
UIKsdexInboxWnd* OpenKsdexInbox();
