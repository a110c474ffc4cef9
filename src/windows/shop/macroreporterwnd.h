#pragma once
// The macro reporter (window 286): an authorised player gathers characters suspected of automated
// play (the server's 0x0A6D lists those around a cell) and reports them, after a confirmation, with
// one 0x0A56 each. The suspects are listed by name, each once.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

struct MacroSuspectRecord {
  std::string name;
  uint32_t actorId = 0;
  uint16_t job = 0;
};

class UIMacroReporterWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMacroReporter;
  static constexpr int32_t kReportButtonId = 328;
  static constexpr int kMsgConfirmReport = 2876;
  static constexpr int kVisibleRows = 10;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Appends the suspect unless one of that actor is listed already.
  void AddSuspect(uint32_t actorId, const std::string& name, uint16_t job);
  // Asks, then sends one report per suspect in order and empties the list.
  void Report();
  const std::vector<MacroSuspectRecord>& Suspects() const { return m_suspects; }

 private:
  std::vector<MacroSuspectRecord> m_suspects;
};
