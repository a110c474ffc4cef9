#pragma once
// A whisper window: the conversation with one partner. Every whisper window has window id 67; the
// window manager keeps them in a map by partner name. What the manager relies on is here: the
// partner, the title, the pending first line, the lines delivered and the saved placement.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"

class UIWhisperWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  // The back panel's colours (alpha, red, green, blue) and the title band's height.
  static constexpr uint32_t kBackPanelColour = 0x66000000;
  static constexpr uint32_t kTitleBandColour = 0x449EB6E4;
  static constexpr int kTitleBandHeight = 17;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // A dark translucent panel under the window with a lighter band under its title.
  void DrawBackPanel() override;

  void SetPartnerName(const std::string& name) { m_partner = name; }
  const std::string& GetPartnerName() const { return m_partner; }
  void SetTitle(const std::string& title) { m_title = title; }
  const std::string& GetTitle() const { return m_title; }
  void SetPendingLine(const std::string& line) { m_pendingLine = line; }
  const std::string& GetPendingLine() const { return m_pendingLine; }
  const std::vector<std::string>& GetLines() const { return m_lines; }
  int GetNoticeCount() const { return m_notices; }

 private:
  std::string m_partner;
  std::string m_title;
  std::string m_pendingLine;
  std::vector<std::string> m_lines;
  int m_notices = 0;
};
