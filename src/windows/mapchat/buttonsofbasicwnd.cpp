#include "windows/mapchat/buttonsofbasicwnd.h"

#include "3dlib/dc.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowrenderhooks.h"

REGISTER_WINDOW(UIButtonsOfBasicWnd::kWindowId, UIButtonsOfBasicWnd);

namespace {

[[maybe_unused]] const bool kBasicButtonsHooked = [] {
  RenderHooks().basicButtonsDraw = [](UIWindow& window) {
    if (auto* bar = dynamic_cast<UIButtonsOfBasicWnd*>(&window)) bar->DrawParts();
  };
  return true;
}();

}  // namespace

void UIButtonsOfBasicWnd::DrawParts() {
  if (m_dc) m_dc->Draw(m_x, m_y, m_w, m_h, GetBlendColor());
}
