#include "windows/content/rpimagewnd2.h"

#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(UIRPImageWnd2::kWindowId, UIRPImageWnd2);

void UIRPImageWnd2::SetImage(const std::string& textureName, int32_t copies) {
  m_textureName = textureName;
  m_copies = copies;
  m_enabled = 1;
  Invalidate();
}

void UIRPImageWnd2::OnDraw() {
  if (!m_enabled) return;
  constexpr uint32_t kClear = 0;
  constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
  ResetTextureDraws(m_w, m_h, kClear);
  // Width and height 0: the texture's own size.
  for (int32_t i = 0; i < m_copies; ++i) DrawTextureQuad(0, 0, m_textureName.c_str(), kOpaqueWhite, 0, 0);
}
