#pragma once
// The private airplane's payment (made by the navigation window's airplane button): one button per
// ticket item; it tells why a flight to the active target's map cannot start, and a ticket button
// asks the server for the flight. The server's answer ends the window or puts a notice into it.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBasicButton;

class UIPrivateAirplaneWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdPrivateAirplane;
  static constexpr int kWidth = 208;
  static constexpr int kHeight = 110;
  static constexpr int32_t kCmdTicket = 483;
  static constexpr int kRowStep = 26;
  // Notices of the checks.
  static constexpr int kMsgRandomCell = 3387;
  static constexpr int kMsgNotStartable = 3331;
  static constexpr int kMsgNotEndable = 3332;
  static constexpr int kMsgSameMap = 3353;
  static constexpr int kMsgDead = 3354;
  // Message 35 disables every ticket button.
  static constexpr int kMsgDisableTickets = 35;

  // Builds, checks and runs the window until it ends (a ticket's answer or its close button).
  static void Open();

  void OnCreate(int width, int height) override;
  void OnProcess() override {}
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The checks that set the notice, the buttons disabled where a flight cannot start.
  void RunChecks(const std::string& currentMap, bool dead);
  const std::string& GetNotice() const { return m_notice; }
  const std::vector<UIBasicButton*>& GetTickets() const { return m_tickets; }
  // The map file's ".gat" name: cut before its first ".rsw" (a name of under 4 bytes kept whole).
  static std::string GatName(const std::string& mapFile);

 private:
  std::string m_notice;
  std::vector<UIBasicButton*> m_tickets;  // children
};
