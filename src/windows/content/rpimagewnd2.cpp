#include "windows/content/rpimagewnd2.h"

#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(UIRPImageWnd2::kWindowId, UIRPImageWnd2);

void UIRPImageWnd2::SetImage(const std::string& textureName, int32_t copies) {
  m_textureName = textureName;
  m_copies = copies;
  Invalidate();
}

void UIRPImageWnd2::OnDraw() {
  m_drawQueue.clear();
  if (m_textureName.empty()) return;
  for (int32_t i = 0; i < m_copies; ++i) DrawTextureQuad(0, 0, m_textureName.c_str(), 0xFFFFFFFF, m_w, m_h);
}
