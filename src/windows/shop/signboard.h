#pragma once
// The sign boards' scene objects and windows: a picture or text board is a window that floats
// above a point of the map (C3DCooRendering places it every tick), a sprite board is drawn in the
// scene like any sprite (CIcon).
#include <cstdint>
#include <string>

#include "actors/renderobject.h"
#include "ui/uiwindow.h"

struct SignBoardEntry;
class UIStaticText;

// The text colour of a text board: r,g,b in decimal, or a hexadecimal value after "#" (which wins
// over commas); anything else is black.
struct SignBoardColour {
  int32_t r = 0, g = 0, b = 0;
};
SignBoardColour ParseSignBoardColour(const std::string& text);

// A scene object at a point of the map that keeps its board window above that point on the screen.
// The window belongs to the window manager; the object only moves it while the manager holds it.
class C3DCooRendering : public CRenderObject {
 public:
  C3DCooRendering(int32_t kind, UIWindow* window) : m_kind(kind), m_window(window) {}
  bool Update() override;
  void Render(const CMatrix& view) override;

  int32_t Kind() const { return m_kind; }
  UIWindow* Window() const { return m_window; }

 private:
  int32_t m_kind = 0;
  UIWindow* m_window = nullptr;
};

// A sprite board: animated in place, never pickable, never removed.
class CIcon : public CRenderObject {
 public:
  bool Update() override;
  intptr_t HandleMessage(CGameObject*, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
  void Render(const CMatrix& view) override { RenderBody(view, 0); }
  void AddToPickTree(const ObjectBounds&, float, float) override {}
};

// The picture board: the bitmap at its own size.
class CBmpObjWnd : public UIWindow {
 public:
  static constexpr int kMadeSize = 170;
  void OnCreate(int, int) override {}
  void OnDraw() override;
  // Takes the picture and the picture's size.
  void SetBitmapName(const std::string& name);
  const std::string& BitmapName() const { return m_bitmapName; }

 private:
  std::string m_bitmapName;
};

// The text board: a background, an icon and one line of coloured text.
class CSignBoardWnd : public UIWindow {
 public:
  static constexpr int kMadeWidth = 162;
  static constexpr int kMadeHeight = 36;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SetIconName(const std::string& name) { m_iconName = name; }
  // The text, then its colour from the colour text.
  void SetBoardText(const std::string& text, const std::string& colour);
  UIStaticText* TextControl() const { return m_text; }

 private:
  std::string m_iconName;
  UIStaticText* m_text = nullptr;
};

// The scene object of an entry at the position (its window made and handed to the window
// manager for picture and text boards).
CRenderObject* MakeSignBoard(const SignBoardEntry& entry, const CVec3& position);
// "유저인터페이스\" + the name, unless the name already holds that folder.
std::string SignBoardPicturePath(const std::string& image);
// The sprite board's resource name: the image cut before its first ".", then the extension.
std::string SignBoardSpriteName(const std::string& image, const char* extension);
