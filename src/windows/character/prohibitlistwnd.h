#pragma once
// The chat-ban list (window 103): for one account, the chat bans this character ordered and the
// client logged, and a command list that orders, lifts or shortens a ban of that account. The log
// is the context's; a record added while the window is open shows from the next frame. Enter and
// Esc do nothing on it: only its close button closes it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

struct ChatBanRecord;

class UIProhibitListWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdProhibitList;
  static constexpr int32_t kBtnCommands = 251;
  static constexpr int kMsgTitle = 714;
  // The command list's rows: order a ban, lift it (its record deleted), shorten it.
  static constexpr int kMsgOrderBan = 719;
  static constexpr int kMsgLiftBan = 720;
  static constexpr int kMsgShortenBan = 721;
  // The count windows' captions.
  static constexpr int kMsgShortenCaption = 389;
  static constexpr int kMsgLengthenCaption = 390;
  // What lifting a ban asks for.
  static constexpr int32_t kLiftMinutes = 30000;
  // The first record's time line and the step between lines.
  static constexpr int kFirstLineY = 65;
  static constexpr int kLineStep = 18;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t GetShownAccountId() const { return m_accountId; }
  // The log's records of the shown account that this character ordered, in the log's order.
  std::vector<const ChatBanRecord*> ShownRecords() const;
  // A record's time line.
  static std::string TimeLine(const ChatBanRecord& record);

 private:
  void OpenCommandList();
  void RunCommand(intptr_t row);
  void OpenCountWindow(int requestMessage, int caption);

  size_t m_shownCount = 0;
  int32_t m_accountId = 0;
};
