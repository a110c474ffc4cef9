#pragma once
// The stand-by window of the entry queue (window 209), shown while the player waits for a place:
// the queue's name, the players it needs and the player's place in the queue, with a button that
// stops waiting and one that only closes the window (the player stays queued).
#include <cstdint>
#include <string>

#include "ui/windowids.h"
#include "windows/social/entryqueueviewer.h"

class UIEntryQueueStandByWnd : public UIEntryQueueFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEntryQueueStandBy;
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  static constexpr int32_t kCmdCancelWaiting = 0;
  static constexpr int32_t kCmdClose = 1;
  static constexpr int kMsgCaption = 2135;

  UIEntryQueueStandByWnd() : UIEntryQueueFrameWnd(kMsgCaption) {}
  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The viewer and the two buttons.
  void Build();
  // Made: centred at its size.
  static void Place(UIWindows& mgr, int id, UIWindow& window, WindowLayout& layout);
  // Keeps the values and shows them as three lines.
  void SetStatus(const std::string& queueName, int32_t requiredPlayers, int32_t waitingNumber);
  const std::string& GetQueueName() const { return m_queueName; }
  int32_t GetRequiredPlayers() const { return m_requiredPlayers; }
  int32_t GetWaitingNumber() const { return m_waitingNumber; }
  const std::string& GetStatusLine(int index) const { return m_lines[index]; }

 private:
  std::string m_queueName;
  int32_t m_requiredPlayers = 0;
  int32_t m_waitingNumber = 0;
  std::string m_lines[3];
};
