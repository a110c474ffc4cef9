// Server dialogs, notices and help texts reach the text viewer with link markup: adding a text with
// message 29 (any limit, wrap and flag), its link buttons, scrolling them into place, following
// their links and drawing the rows must stay inside the text and end, whatever it holds. The first
// byte picks the limit, the wrap and the code page; web-address links are not followed (they would
// start the browser).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "platform/codepage.h"
#include "platform/gdi.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uitextbutton.h"

namespace {

// Widths come from the font layer's fixed metrics: the viewer is the subject, not the fonts.
void TextviewerSetMetrics() {
  static const bool set = (plat::SetFixedTextMetrics(true), true);
  (void)set;
}

constexpr int kTextviewerLimits[] = {0, 138, 1, 2, 35, 60, -3, 1000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  TextviewerSetMetrics();
  if (size < 1) return 0;
  const uint8_t control = data[0];
  plat::SetProcessCodePage(control & 0x80 ? 932 : 949);
  const int limit = kTextviewerLimits[control & 7];
  const int flag = (control >> 3) & 1;
  const int pixelWrap = (control >> 4) & 1;
  const int width = 40 + ((control >> 5) & 3) * 90;
  // The viewer reads a zero-terminated text; two texts when a zero byte splits the input.
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string first = input.c_str();
  const std::string second = first.size() < input.size() ? input.substr(first.size() + 1) : std::string();

  UITextViewer viewer;
  viewer.Init(0, 0, width, 54, control & 0x40 ? 1 : 0);
  const std::string copy = first;
  viewer.HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(first.c_str()), limit, flag, pixelWrap);
  if (first != copy) __builtin_trap();  // the caller's text stays as it was
  viewer.HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(second.c_str()), limit ^ 1, flag ^ 1,
                       pixelWrap);
  for (const UITextButton* button : viewer.GetLinkButtons()) {
    if (button->m_row < 0 || button->m_row >= viewer.GetRowCount()) __builtin_trap();
  }
  viewer.OnDraw();
  for (int step : {1, 2, -1, 1000, -1000}) {
    viewer.HandleMessage(nullptr, kWndMsgScrollVertical, step, 0, 0, 0);
    viewer.OnDraw();
  }
  viewer.HandleMessage(nullptr, kWndMsgScrollRight, 0, 0, 0, 0);
  viewer.HandleMessage(nullptr, kWndMsgDown, 0, 0, 0, 0);
  // Every link but the web addresses is followed.
  const auto buttons = viewer.GetLinkButtons();
  for (UITextButton* button : buttons) {
    if (button->GetId() == UITextViewer::kUrlButtonId) continue;
    viewer.HandleMessage(button, kWndMsgTextLeftClick, button->GetId(), button->m_textUserValue, 0, 0);
  }
  viewer.ResetContent();
  return 0;
}
