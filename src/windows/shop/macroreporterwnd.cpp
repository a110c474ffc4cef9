#include "windows/shop/macroreporterwnd.h"

#include <algorithm>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIMacroReporterWnd::kWindowId, UIMacroReporterWnd);

namespace {
constexpr int kReporterRowTop = 56;
constexpr int kReporterRowHeight = 21;
constexpr uint32_t kReporterNameColour = 0x2D2D2D;
}  // namespace

void UIMacroReporterWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  AddBaseButton();
  AddCloseButton("", 0);
  AddNamedButton("btn_ok", kReportButtonId, 157, 285);
}

void UIMacroReporterWnd::AddSuspect(uint32_t actorId, const std::string& name, uint16_t job) {
  const bool listed = std::any_of(m_suspects.begin(), m_suspects.end(),
                                  [actorId](const MacroSuspectRecord& s) { return s.actorId == actorId; });
  if (listed) return;
  m_suspects.push_back({name, actorId, job});
  Invalidate();
}

void UIMacroReporterWnd::Report() {
  if (m_suspects.empty()) return;
  const char* format = GetMsgString(kMsgConfirmReport);
  const std::string question = FormatMessageText(format ? format : "", {static_cast<int32_t>(m_suspects.size())});
  if (dialogparts::Box(question, dialogparts::kBoxYesNo) == kBtnNo) return;
  for (const MacroSuspectRecord& suspect : m_suspects) {
    std::vector<uint8_t> packet;
    LEWriter out(packet);
    out.U16(kPacket0A56);
    out.U32(suspect.actorId);
    dialogparts::SendPacket(std::move(packet));
  }
  m_suspects.clear();
  Invalidate();
}

void UIMacroReporterWnd::OnDraw() {
  DrawTitleBar(true, "", 0);
  DrawBackground(17, 0, nullptr);
  const int rows = std::min(static_cast<int>(m_suspects.size()), kVisibleRows);
  for (int i = 0; i < rows; ++i) {
    const std::string& name = m_suspects[static_cast<size_t>(i)].name;
    TextOut(14, kReporterRowTop + i * kReporterRowHeight, name.c_str(), static_cast<int>(name.size()), 0, 13,
            kReporterNameColour, 0);
  }
  DrawButtonBar(0, 0, 1);
}

int64_t UIMacroReporterWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kReportButtonId) {
    Report();
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kCloseButtonId) {
    if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->CloseWindowById(kWindowId);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
