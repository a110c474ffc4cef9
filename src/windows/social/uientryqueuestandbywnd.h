#pragma once
// The stand-by window of the entry queue (window 209), shown while the player waits for a place:
// the queue's name, the players it needs and the player's place in the queue.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEntryQueueStandByWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEntryQueueStandBy;
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;

  void SetStatus(const std::string& queueName, int32_t requiredPlayers, int32_t waitingNumber);
  const std::string& GetQueueName() const { return m_queueName; }
  int32_t GetRequiredPlayers() const { return m_requiredPlayers; }
  int32_t GetWaitingNumber() const { return m_waitingNumber; }

 private:
  std::string m_queueName;
  int32_t m_requiredPlayers = 0;
  int32_t m_waitingNumber = 0;
};
