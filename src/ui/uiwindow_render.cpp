// How a window's pixels reach the screen: redrawing when dirty, copying surfaces into the parent's
// surface (surface mode) or composing the quad queue and the children into the window's texture
// (texture mode), the queued quads and the sprite quads of a frame.
#include <algorithm>

#include "3dlib/dc.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "ui/uiwindow.h"

bool UIWindow::Render(bool force) {
  bool redrawn = false;
  if (m_isDirty == 1) {
    OnDraw();
    m_isDirty = 0;
    force = true;
    redrawn = true;
  }
  bool changed = false;
  // Without force only the children with something dirty in them can change: a clean subtree
  // renders to nothing, and then is not visited at all.
  if (force || m_dirtyBelow) {
    // Cleared before the children go, so that what they invalidate meanwhile marks it again.
    m_dirtyBelow = 0;
    for (UIWindow* child : m_children) {
      const bool mayChange = child->m_isDirty || child->m_dirtyBelow;
      // A hidden child is not rendered now: what is dirty in it waits for it to be shown.
      if (child->m_show != 1) child->m_copiedPlace.valid = false;
      // After a draw of a part of this surface, the children outside that part still stand in it.
      const bool childForce = force && ChildNeedsCopy(*child);
      if (child->m_show == 1 && (childForce || mayChange) && child->Render(childForce)) changed = true;
      if (child->m_isDirty || child->m_dirtyBelow) m_dirtyBelow = 1;
    }
  }
  if (m_renderMode == kTextureMode) {
    // A held render target that the device lost leaves the texture without its pixels.
    const bool lost = m_renderTarget.Get() && m_renderTarget.Get()->IsLost();
    if (!force && !changed && !lost) return false;
    // The queued quads come from the renderer's pool of this frame only: a composition that a deeper
    // change started (its Invalidate stopped at a surface-mode parent) redraws first, so that the
    // queue never holds quads of an earlier frame.
    if (!redrawn) {
      OnDraw();
      m_isDirty = 0;
    }
    std::vector<RenderPoly*> quads(m_drawQueue);
    for (UIWindow* child : m_children) {
      if (child->m_show != 1) continue;
      if (RenderPoly* item = child->MakeRenderItem()) quads.push_back(item);
    }
    ComposeIntoTexture(m_w, m_h, quads, m_texture, m_renderTarget);
    return m_parent != nullptr;
  }
  if (!m_parent) return false;
  if (!force && !changed) return false;
  if (m_parent->m_renderMode == kSurfaceMode && m_parent->m_dc && m_dc) {
    // Cut at the parent's right and bottom edges; a negative position copies nothing.
    m_parent->m_dc->DrawBitmap(m_x, m_y, m_w, m_h, m_dc);
    m_copiedPlace = {true, m_x, m_y, m_w, m_h};
  }
  return true;
}

bool UIWindow::HasShownDirt() const {
  if (m_isDirty) return true;
  if (!m_dirtyBelow) return false;
  return std::any_of(m_children.begin(), m_children.end(),
                     [](const UIWindow* child) { return child->m_show == 1 && child->HasShownDirt(); });
}

bool UIWindow::ChildNeedsCopy(const UIWindow& child) const {
  if (m_renderMode != kSurfaceMode || !m_dc) return true;
  const CopiedPlace& at = child.m_copiedPlace;
  if (!at.valid || at.x != child.m_x || at.y != child.m_y || at.w != child.m_w || at.h != child.m_h) return true;
  return m_dc->DrawnSinceUpload(RECT{child.m_x, child.m_y, child.m_x + child.m_w, child.m_y + child.m_h});
}

RenderPoly* UIWindow::MakeRenderItem() {
  if (m_renderMode == kSurfaceMode && m_dc) m_dc->UploadTo(m_texture);
  if (!m_texture) return nullptr;
  const float W = static_cast<float>(std::max<uint32_t>(m_texture->GetWidth(), 1));
  const float H = static_cast<float>(std::max<uint32_t>(m_texture->GetHeight(), 1));
  RenderPoly* quad = MakeWindowQuad(m_texture, static_cast<float>(m_x), static_cast<float>(m_y),
                                    static_cast<float>(m_x + m_w), static_cast<float>(m_y + m_h), 0.5f / W, 0.5f / H,
                                    (static_cast<float>(m_w) + 0.5f) / W, (static_cast<float>(m_h) + 0.5f) / H, 0);
  if (!quad) return nullptr;
  // The colour is asked once per corner: each call advances the fade again.
  for (int i = 0; i < 4; ++i) quad->vertices[i].diffuse = GetBlendColor();
  return quad;
}

void UIWindow::DrawTextureQuad(int x, int y, const char* textureName, uint32_t color, int width, int height) {
  CTexture* texture = textureName ? InstanceCTextureCache()->GetTexture(textureName, 0, 1) : nullptr;
  if (!texture) return;
  if (width == 0) width = static_cast<int>(texture->GetUsedWidth());
  if (height == 0) height = static_cast<int>(texture->GetUsedHeight());
  QueueTexture(x, y, texture, color, width, height, 0);
}

void UIWindow::ResetTextureDraws(int width, int height, uint32_t color) {
  m_drawQueue.clear();
  QueueColourQuad(0, 0, width, height, color);
}

void UIWindow::DrawSpriteLayer(int x, int y, const SprImg* image, const CSpriteLayer* layer, float scale, float angle,
                               uint32_t color, const uint32_t* palette, float k) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !image || !layer) return;
  const float ox = static_cast<float>(m_x + x), oy = static_cast<float>(m_y + y);
  const float w = image->width, h = image->height;
  const float hw = image->isHalfW ? 1.0f : 0.0f, hh = image->isHalfH ? 1.0f : 0.0f;
  const float lx = static_cast<float>(layer->m_x), ly = static_cast<float>(layer->m_y);
  const float sx = layer->m_xScale, sy = layer->m_yScale;
  float left = lx * scale * sx;
  float right = ((hw + 1.0f) * w + lx - 1.0f) * scale * sx * k;
  const float top = ly * scale * sy;
  const float bottom = ((hh + 1.0f) * h + ly - 1.0f) * scale * sy * k;

  CTexture* texture = nullptr;
  SpriteTexCoords uv;
  if (layer->m_sprType == kSprRgba) {
    texture = image->texture.get();
    if (texture) uv = {0, 0, w / static_cast<float>(texture->GetWidth()), h / static_cast<float>(texture->GetHeight())};
  } else {
    texture = renderer->FindSpriteTexture(image, palette, &uv);
    if (!texture) texture = renderer->GetSpriteTexture(image, palette, &uv);
  }
  if (!texture) return;

  float px[4], py[4];
  if (angle == 0.0f) {
    if (layer->m_flags & 1) std::swap(left, right);
    px[0] = left, py[0] = top;
    px[1] = right, py[1] = top;
    px[2] = left, py[2] = bottom;
    px[3] = right, py[3] = bottom;
    for (int i = 0; i < 4; ++i) px[i] += ox, py[i] += oy;
  } else {
    const int degrees = static_cast<int>(angle);
    const float c = GetCosByDegree(degrees), s = GetSinByDegree(degrees);
    const float cx[4] = {left, right, left, right}, cy[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
      px[i] = ox + c * cx[i] - s * cy[i];
      py[i] = oy + s * cx[i] + c * cy[i];
    }
  }
  RenderPoly* quad = MakeWindowQuad(texture, 0, 0, 0, 0, uv.u0, uv.v0, uv.u1, uv.v1, color);
  if (!quad) return;
  for (int i = 0; i < 4; ++i) {
    quad->vertices[i].x = px[i] + 0.5f;
    quad->vertices[i].y = py[i] + 0.5f;
  }
  m_spriteQuads.push_back(quad);
}

void UIWindow::FlushSpriteQuads() {
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    for (RenderPoly* quad : m_spriteQuads) renderer->AddRenderPoly(quad, kRenderScreenQuad);
  }
  m_spriteQuads.clear();
}
