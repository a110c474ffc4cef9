#pragma once
// Window 293: a character of a fixed appearance drawn in the top-left quarter of the screen every
// frame, with the polygons of one class effect routed into the window.
#include <list>
#include <memory>

#include "ui/uiframewnd.h"

class CCharacterRender;
class CEffect;
struct RenderPoly;

class UIRenderTargetWnd : public UIFrameWnd {
 public:
  UIRenderTargetWnd();
  ~UIRenderTargetWnd() override;

  void OnCreate(int width, int height) override;
  void OnProcess() override { Invalidate(); }
  void OnDraw() override;

  // The polygon sink of the window's effect: the polygon goes to the open window 293, or nowhere.
  static void AcceptEffectPolygon(RenderPoly* polygon);
  CCharacterRender* GetRender() const { return m_render.get(); }
  size_t PendingEffectPolygons() const { return m_effectPolygons.size(); }
  const std::list<CEffect*>& GetEffects() const { return m_effects; }

 private:
  std::unique_ptr<CCharacterRender> m_render;
  std::list<CEffect*> m_effects;  // made through the effect manager, which owns them
  std::list<RenderPoly*> m_effectPolygons;
};
