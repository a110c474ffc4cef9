#pragma once
// The framed window that almost every window derives from: the user drags it with the left button
// from anywhere on its own surface (half transparent while dragged), every move snaps it to the
// screen edges and to other framed windows, a window of a snapping group drags its group along, and
// Enter and Esc become the window's own button commands. A click on an item link shows the item.
//
// The skin helpers (uiframewnd_skin.cpp) draw the shared look: title bar, system buttons, body,
// button bar and the system box of 14-pixel tiles. Missing bitmaps only leave gaps.
#include <cstdint>
#include <utility>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class CActFrame;
class CActRes;
class CItemRecord;
class CSprRes;
class UIBitmapButton;
class UIWindows;
struct ItemNameRuns;

class UIFrameWnd : public UIWindow {
 public:
  static constexpr uint32_t kDragAlpha = 128;
  static constexpr uint32_t kOpaqueAlpha = 255;
  // The system buttons of the title bar.
  static constexpr int32_t kCloseButtonId = 184;
  static constexpr int32_t kMinimizeButtonId = 185;
  static constexpr int kSystemButtonTop = 3;
  static constexpr int kSystemButtonStep = 14;
  // The system box's border tiles.
  static constexpr int kBoxTile = 14;

  explicit UIFrameWnd(uint8_t renderMode = kSurfaceMode) : UIWindow(renderMode) {}

  bool IsFrameWindow() override { return true; }
  // Stores the place, then snaps it (AdjustPosition).
  void Move(int x, int y) override;
  void Resize(int width, int height) override;
  void SaveDragOrigin() override;
  // The drag origin moved by the offset, without snapping.
  void MoveByDragOffset(int dx, int dy) override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int, int) override {}
  void OnLButtonUp(int x, int y) override;
  // Enter (0) and Esc (1) become message 6 with the stored ids and go no further; 98 shows a
  // clicked item link.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override { return {}; }
  int32_t GetWindowKind() override { return 1; }

  // Adds the window manager's snap offset to the position and records the rectangle.
  void AdjustPosition();
  // A button command of the window into the replay being recorded (nothing otherwise).
  bool RecordEvent(int32_t v1, int32_t v2, int32_t v3, int32_t v4);

  // Skin helpers (uiframewnd_skin.cpp); a width of 0 is the window's own.
  // Left, tiled middle and right title bitmaps, the shadowed caption and the base icon; answers the
  // middle bitmap's height (0 without it).
  int DrawTitleBar(bool drawBaseIcon, const char* caption, int width);
  // The x just past the caption DrawTitleBar writes, its shadow included.
  int TitleCaptionRight(const char* caption);
  UIBitmapButton* AddBaseButton();
  UIBitmapButton* AddCloseButton(const char* tooltip, int width);
  UIBitmapButton* AddMinimizeButton(const char* tooltip, int width);
  // The named bitmap from y down, or without a name the body in the skin's colours.
  void DrawBackground(int y, int width, const char* bitmapName);
  // Rows of the button-bar bitmaps from the bottom up (style 0: the plain names); answers the middle
  // bitmap's height (0 without it).
  int DrawButtonBar(int style, int width, int rows);
  // The default system box around a rectangle with the body colour inside.
  void DrawTiledBackground(int x, int y, int width, int height);
  // The small box's rounded bottom corners ("sysboxs_ld", "sysboxs_rd") over the body.
  void DrawBoxBottomCorners();

  // A dialog button of the bitmaps name + ".bmp", "_a.bmp" (hover) and "_b.bmp" (pressed) under the
  // interface folder, sized to them, at (x, y), with its command id.
  UIBitmapButton* AddNamedButton(const char* name, int32_t id, int x, int y);

  // Items (uiframewnd_items.cpp; itemnameruns.h composes the names). The name's runs on one line
  // from (x, y), each with a one-pixel shadow; answers the line's width. Windows that need the width
  // first draw it at y = -30, outside themselves.
  int DrawItemNameLine(int x, int y, const CItemRecord& item, uint32_t colour, bool withSlotCount);
  // The name without slot count in the item's name colour, fitted into the width; answers x.
  int DrawItemName(int x, int y, int width, const CItemRecord& item, int lineHeight);
  // Runs narrower than the width on one line (shadow 0xE0E0E0); else from half a line higher on at
  // most two lines, the second ending in "..." (15 pixels kept for it) when the rest still does not
  // fit. The creator run in its colour, the others in the colour given. Answers x.
  int DrawNameRunsInWidth(int x, int y, int width, const ItemNameRuns& runs, uint32_t colour, int lineHeight);
  // The icon of the item (identified when the item is or when forced) with its count.
  void DrawItemIcon(int x, int y, const CItemRecord& item, bool forceIdentified, bool smallCount);
  // The icon's tinted copy (tint 0 gray, 1 red, 2 green, 3 blue, made once per bitmap) with its
  // count, -1 included.
  void DrawItemIconStretched(int tintMode, int x, int y, const CItemRecord& item, bool identified, bool smallCount);
  void DrawItemIconByRecord(int x, int y, const CItemRecord& item, bool forceIdentified);
  void DrawItemIconByName(int x, int y, const char* itemNumber, bool identified);
  // The empty slot's picture under an icon.
  void DrawSlotBackground(int x, int y);

  // The colours of an amount by its magnitude: {text colour, second colour or -1 for none}.
  static std::pair<int32_t, int32_t> GetNumberColor(int64_t amount);
  // The offsets and scale that fit a frame's image layers, centred, into a box of that size; false
  // when an argument is missing or no layer shows an image (uiframewnd_sprite.cpp).
  static bool FitSpriteFrame(const CActFrame* frame, const CSprRes* sprite, int boxWidth, int boxHeight, int& offsetX,
                             int& offsetY, float& scale);
  // The frame of action 0 shown now: with a period above 0 the frame count spread over it.
  static int SpriteFrameAt(uint32_t now, int period, int frameCount);
  // The current frame of action 0 fitted into the box at x, y (scaled only with the scale flag),
  // over a background bitmap centred on the fitted origin when one is given.
  void DrawSpriteFrame(const CSprRes* sprite, const CActRes* action, int x, int y, int boxWidth, int boxHeight,
                       int period, bool scaleFlag, CBitmapRes* background = nullptr);

  // The button ids that Enter and Esc press; 0 presses nothing.
  int32_t m_enterCommandId = kWindowIdNone;
  int32_t m_escCommandId = kWindowIdNone;

 protected:
  // Raises the window in the touch order, captures the pointer and keeps the press (x, y in the
  // window) and the window's place, so a move can drag it from there.
  void StartDrag(UIWindows& manager, int x, int y);

  int32_t m_pressX = 0;  // the pointer's screen position at the press
  int32_t m_pressY = 0;
  int32_t m_dragOriginX = 0;  // where the window was when the drag began
  int32_t m_dragOriginY = 0;
};

// The system box of 14-pixel border tiles: the interior (tiled from "bg.bmp", or the body colour),
// the top, the corners, the sides and the bottom. A null prefix is the default one; a width or
// height not above 0 is the window's.
void DrawSystemBoxFrame(UIWindow& window, const char* prefix, int x, int y, int width, int height, bool tile);
