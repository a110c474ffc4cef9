// The camera projection of every 3D producer: vertical field of view 15 degrees, the screen
// centre as principal point, near plane 10 and far plane 1500.
#include <cmath>

#include "3dlib/renderoptions.h"

#include "3dlib/renderer.h"

void CFrameRenderer::SetScreenSize(int width, int height) {
  const float tanHalf = static_cast<float>(std::tan(0.13089966773986816));
  const float tanWide = static_cast<float>(std::tan(1.4398963451385498));
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  m_xScale = static_cast<float>(width / 2) / tanHalf * (h / w);
  m_yScale = static_cast<float>(height / 2) / tanHalf;
  m_slopeX = tanWide * (h / w);
  m_slopeY = tanWide;
  m_aspect = h / w;
  m_ratioX = w / 640.0f;
  m_ratioY = h / 480.0f;
  m_projCenterX = width / 2;
  m_projCenterY = height / 2;
  m_width = width;
  m_height = height;
  m_centerX = width / 2;
  m_centerY = height / 2;
  RenderOptions.ActorSpriteScale = h * 1.34f / 768.0f;
  RenderOptions.SpriteZoomX = RenderOptions.SpriteZoomBase / (h / 480.0f);
  RenderOptions.SpriteZoomY = RenderOptions.SpriteZoomX;
}

void CFrameRenderer::ProjectPointInViewport(const CVec3& point, const CMatrix& matrix, float& x, float& y, float& rhw,
                                            float viewportWidth, float viewportHeight) const {
  const CVec3 p = matrix.Transform(point);
  rhw = DrawableRhw(1.0f / p.z);
  x = p.x * rhw * m_xScale + viewportWidth * 0.5f;
  y = p.y * rhw * m_yScale + viewportHeight * 0.5f;
}

void CFrameRenderer::ProjectVertex(const CVec3& point, const CMatrix& matrix, ScreenVertex& out) const {
  const CVec3 p = matrix.Transform(point);
  out.rhw = 1.0f / p.z;
  out.x = p.x * out.rhw * m_xScale + static_cast<float>(m_centerX);
  out.y = p.y * out.rhw * m_yScale + static_cast<float>(m_centerY);
  out.z = ComputeDepthFromRhw(out.rhw);
}

void CFrameRenderer::ProjectVertex(const CVec3& point, const CMatrix& matrix, ScreenVertex2& out) const {
  ScreenVertex v{};
  ProjectVertex(point, matrix, v);
  out.x = v.x;
  out.y = v.y;
  out.z = v.z;
  out.rhw = v.rhw;
}

void CFrameRenderer::UnprojectScreenPoint(int screenX, int screenY, const CVec3& origin, const CMatrix& camera,
                                          CRay& out) const {
  const float dx = static_cast<float>(screenX - m_centerX) / m_xScale;
  const float dy = static_cast<float>(screenY - m_centerY) / m_yScale;
  out.origin = origin;
  out.direction = camera.Rotate(Normalize({dx, dy, 1.0f}));
}
