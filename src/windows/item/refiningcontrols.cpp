#include "windows/item/refiningcontrols.h"

#include <string>
#include <vector>

#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"

namespace {

constexpr const char* kRefiningFolder = "refining_renewal\\";
// Texts of the message table.
constexpr int kRefineMsgRefineLabel = 2966;
constexpr int kRefineMsgReturnLabel = 2973;
constexpr int kRefineMsgAgainLabel = 3241;
constexpr int kRefineMsgAgainChance = 3285;
// Colours of the labels.
constexpr uint32_t kRefineLabelDark = 0x0E1C1F;
constexpr uint32_t kRefineLabelBrown = 0x3E1B12;
constexpr uint32_t kRefineLabelDisabled = 0x94644A;
constexpr uint32_t kRefineAgainDisabled = 0x6F4333;
constexpr uint32_t kRefineFigureWhite = 0xFFFFFF;
constexpr uint32_t kRefineNoticeAlert = 0x2E15CA;
constexpr uint32_t kRefineNoticePlain = 0xC4281C;
constexpr int kRefineControlBold = 1;
constexpr int kRefineNoticeTextX = 18;
constexpr int kRefineNoticeLineHeight = 11;

std::string RefiningBitmapName(const std::string& name) { return std::string(kUIFolder) + kRefiningFolder + name; }

// The pressed look moves every text one pixel down.
int RefinePressedShift(const UIButton& button) { return button.GetState() == UIButton::kStatePressed ? 1 : 0; }

// The normal and hover states share the first bitmap; the button takes the largest size.
void LoadRefineLookBitmaps(UIBitmapButton& button, const std::string& prefix) {
  button.m_bitmapWidth = 0;
  button.m_bitmapHeight = 0;
  const std::string normal = RefiningBitmapName(prefix + "_normal.bmp");
  button.SetBitmapName(normal.c_str(), UIButton::kStateNormal);
  button.SetBitmapName(normal.c_str(), UIButton::kStateHover);
  button.SetBitmapName(RefiningBitmapName(prefix + "_press.bmp").c_str(), UIButton::kStatePressed);
  button.Resize(button.m_bitmapWidth, button.m_bitmapHeight);
  button.Invalidate();
}

void DeactivateRefineButton(UIButton& button, bool active) {
  UIWindows* windows = InstanceUIWindows();
  if (!active && windows && windows->GetCapture() == &button) windows->ReleaseCapture();
  button.m_disabled = active ? 0 : 1;
  button.SetShow(active ? 1 : 0);
  button.Invalidate();
}

}  // namespace

void UIRefining_BtnRefining::SetActive(bool active) { DeactivateRefineButton(*this, active); }

void UIRefining_BtnRefining::SetBitmaps() {
  const std::string normal = RefiningBitmapName("bt_refining_normal.bmp");
  SetBitmapName(normal.c_str(), kStateNormal);
  SetBitmapName(normal.c_str(), kStateHover);
  SetBitmapName(RefiningBitmapName("bt_refining_press.bmp").c_str(), kStatePressed);
  SetBitmapName(RefiningBitmapName("bt_refining_disable.bmp").c_str(), kLookDisabled);
}

void UIRefining_BtnRefining::OnDraw() {
  UIBitmapButton::OnDraw();
  const int shift = RefinePressedShift(*this);
  const char* label = GetMsgString(kRefineMsgRefineLabel);
  const int width = GetTextWidth(label, 0, 0, 13, kRefineControlBold);
  TextOut((m_w - width) / 2, 11 + shift, label, 0, 0, 12, m_disabled ? kRefineLabelDisabled : kRefineLabelBrown,
          kRefineControlBold);
  if (!m_disabled)
    TextOutRight(83, 28 + shift, Int64WithCommas(m_cost).c_str(), 0, 0, 12, kRefineFigureWhite, kRefineControlBold);
}

void UIRefiningResultButton::SetSuccess(bool success) {
  m_success = success ? 1 : 0;
  UpdateBitmaps();
}

void UIRefiningResultButton::UpdateBitmaps() {
  LoadRefineLookBitmaps(*this, std::string(m_lookPrefix) + (m_success ? "success" : "fail"));
}

void UIRefining_BtnReturn::OnDraw() {
  UIBitmapButton::OnDraw();
  TextOutCentered(0, 14 + RefinePressedShift(*this), GetMsgString(kRefineMsgReturnLabel), m_w, 0, 12,
                  m_success ? kRefineLabelDark : kRefineLabelBrown, kRefineControlBold);
}

void UIRefining_BtnAgain::SetActive(bool active) { DeactivateRefineButton(*this, active); }

void UIRefining_BtnAgain::OnDraw() {
  UIBitmapButton::OnDraw();
  const int shift = RefinePressedShift(*this);
  const char* label = GetMsgString(kRefineMsgAgainLabel);
  if (m_disabled) {
    TextOutCentered(0, 14 + shift, label, m_w, 0, 12, m_success ? kRefineLabelDark : kRefineAgainDisabled,
                    kRefineControlBold);
    return;
  }
  TextOutCentered(0, 9 + shift, label, m_w, 0, 12, m_success ? kRefineLabelDark : kRefineLabelBrown,
                  kRefineControlBold);
  const std::string chance = FormatMessageText(GetMsgString(kRefineMsgAgainChance), {static_cast<int32_t>(m_chance)});
  TextOutCentered(0, 22 + shift, chance.c_str(), m_w, 0, 11, 0, 0);
  TextOutCentered(0, 38 + shift, Int64WithCommas(m_cost).c_str(), m_w, 0, 11, kRefineFigureWhite, kRefineControlBold);
}

void UIRefining_Notice::ShowText(const std::string& text, uint32_t durationMs, bool alert) {
  m_alert = alert ? 1 : 0;
  m_text = text;
  if (durationMs != 0) {
    m_expiry = timeGetTime() + durationMs;
    if (m_expiry == 0) m_expiry = 1;
    if (!m_show) {
      SetShow(1);
      m_shownByTimer = 1;
    }
  } else {
    m_permanentText = text;
    m_permanentAlert = m_alert;
  }
  Redraw();
}

void UIRefining_Notice::Clear() {
  m_text.clear();
  m_permanentText.clear();
  m_alert = 0;
  m_permanentAlert = 0;
  Redraw();
}

void UIRefining_Notice::OnProcess() {
  // A signed difference: an expiry beyond the timer's wrap is still ahead.
  if (m_expiry == 0 || static_cast<int32_t>(timeGetTime() - m_expiry) < 0) return;
  m_expiry = 0;
  if (m_shownByTimer) {
    SetShow(0);
    m_shownByTimer = 0;
  }
  m_text = m_permanentText;
  m_alert = m_permanentAlert;
  Redraw();
}

void UIRefining_Notice::OnDraw() {
  ClearDC(kColorKey);
  if (m_text.empty()) return;
  DrawBitmap(0, 3, LoadUIBitmap(RefiningBitmapName("ico_notice.bmp")), true);
  std::vector<std::string> lines;
  std::vector<int> widths;
  WrapMarkupText(m_text.c_str(), m_w - kRefineNoticeTextX, 0, kRefineNoticeLineHeight, 0, lines, widths);
  const int top = (m_h - static_cast<int>(lines.size()) * kRefineNoticeLineHeight) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    TextOut(kRefineNoticeTextX, top + kRefineNoticeLineHeight * static_cast<int>(i), lines[i].c_str(), 0, 0,
            kRefineNoticeLineHeight, m_alert ? kRefineNoticeAlert : kRefineNoticePlain, 0);
  }
}

void UIRefining_Notice::Redraw() {
  Invalidate();
  if (m_parent) m_parent->Invalidate();
}
