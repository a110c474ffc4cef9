#pragma once
// The base of every window and control: a rectangle relative to its parent with a surface of its
// own, the children it owns in drawing order, a dirty mark, a fading blend alpha, and the 48
// virtual operations through which the window manager creates it, hands it input, asks it to draw
// and composes it over the scene. Controls add their own operations after these 48.
//
// UIRPData, its base, holds the quads that a texture-mode window composes into its texture and
// that texture (uirpdata.h).
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "platform/wintypes.h"

#include "ui/uirpdata.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"

class CBitmapRes;
class CDCBitmap;
class UIBitmapButton;
class UICheckBox;
struct CSpriteLayer;
struct SprImg;

// The translucent box drawn behind a window: screen rectangle, a value rendering does not read,
// and the ARGB colour.
struct UIBackPanel {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t unused = 0;
  uint32_t color = 0;
};

class UIWindow : public UIRPData {
 public:
  static constexpr uint32_t kColorKey = 0xFFFF00FF;  // opaque magenta: transparent when copied
  // Render modes.
  static constexpr uint8_t kSurfaceMode = 0;
  static constexpr uint8_t kTextureMode = 1;

  explicit UIWindow(uint8_t renderMode = kSurfaceMode);

  // The 48 operations, in their fixed order.
  ~UIWindow() override;
  virtual void Resize(int width, int height);
  virtual bool IsFrameWindow() { return false; }
  virtual bool WantsDataRefresh() { return false; }
  virtual void Move(int x, int y);
  virtual bool CanTakeFocus() { return false; }
  virtual bool GetBackPanel(UIBackPanel& panel);
  virtual bool IsClickThrough() { return false; }
  virtual bool IsPickable() { return true; }
  // Tells the current mode to cancel a drag in progress (mode message 18).
  virtual void OnDrop(int x, int y, const void* item);
  virtual void SaveLayout() {}
  virtual void SaveDragOrigin() {}
  virtual void MoveByDragOffset(int dx, int dy);
  virtual void SetShow(int visible) { m_show = visible; }
  virtual void OnCreate(int width, int height);
  virtual void OnDestroy() {}
  virtual void OnProcess() {}
  virtual void OnDraw() {}
  virtual void Reserved() {}
  virtual void OnAfterCreate(int width, int height);
  virtual void OnSetFocus() {}
  virtual void OnKillFocus() {}
  virtual void OnLButtonDown(int x, int y);
  virtual void OnLButtonDblClk(int x, int y);
  virtual void OnMouseMove(int x, int y);
  virtual void OnMouseHover(int x, int y);
  virtual void OnMouseTrack(int x, int y);
  // Sets the normal pointer (the current mode's cursor kind 0).
  virtual void OnSetCursor(int x, int y);
  virtual void OnLButtonUp(int x, int y);
  virtual void OnRButtonDown(int x, int y);
  virtual void OnRButtonUp(int x, int y);
  virtual void OnRButtonDblClk(int x, int y);
  virtual void OnMouseWheel(int delta);
  virtual void ClampToScreen() {}
  // Enter (0) and Esc (1) go up to the parent with zero values; every message answers 0.
  virtual int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
  // Marks the window and, while the parents compose into textures, each such parent.
  virtual void Invalidate();
  virtual void OnInvalidateTree() {}
  // Advances the fade and gives (current alpha << 24) | 0xFFFFFF.
  virtual uint32_t GetBlendColor();
  // Redraws when dirty, renders the shown children and composes (uiwindow_render.cpp); true when
  // the parent must take the change over.
  virtual bool Render(bool force);
  virtual bool GetChatBackPanel(UIBackPanel& panel);
  virtual void DrawBackPanel() {}
  virtual UIStateRecords GetStateRecords() { return {}; }
  virtual int32_t GetWindowKind() { return 0; }
  virtual void OnMouseEnter() {}
  virtual void OnMouseLeave() {}
  // The quad that shows this window inside a texture-mode parent; null without a frame renderer.
  virtual RenderPoly* MakeRenderItem();
  // The deepest shown, pickable window under the point (in the parent's coordinates), children
  // tried last to first; right and bottom edges are outside.
  virtual UIWindow* HitTest(int x, int y);
  // Passes the call on to the children. No window of the base's own does more; a window class that
  // does calls WantTextureDraws (constructor or OnCreate), and the call then reaches it through its
  // ancestors, while subtrees without such a window are not walked.
  virtual void CollectTextureDraws();

  // Tree and geometry.
  void Create(int width, int height);
  void AddChild(UIWindow* child);
  // With deleteChild the window manager drops its references into the child first, then the child
  // is deleted (found in the list or not).
  void RemoveChild(UIWindow* child, bool deleteChild);
  void DeleteChildren();
  // Adds the window's and every ancestor's position to x and y.
  void GetGlobalPos(int& x, int& y) const;
  UIWindow* GetRootWindow();
  UIWindow* FindChildBySerial(int32_t serial) const;
  bool IsDescendantOf(const UIWindow* window) const;
  bool IsInSubtree(const UIWindow* window) const;
  void ResizeAndCreate(int width, int height);
  void ReleaseContents();
  UIWindow* FindNextFocusableChild(UIWindow* child);
  UIWindow* FindPrevFocusableChild(UIWindow* child);
  void InvalidateTree();
  void ResetStateTree();
  void SendMessageToChildren(int message);

  // Queued quads and sprite quads (uiwindow_render.cpp).
  // The cached texture of the name at x, y, showing its image's top-left part 1:1; width or height
  // 0 take the image's.
  void DrawTextureQuad(int x, int y, const char* textureName, uint32_t color, int width, int height);
  // Empties the queue and queues the composition's background.
  void ResetTextureDraws(int width, int height, uint32_t color);
  // One layer of an actor sprite among the sprite quads; k scales the far edges.
  void DrawSpriteLayer(int x, int y, const SprImg* image, const CSpriteLayer* layer, float scale, float angle,
                       uint32_t color, const uint32_t* palette, float k);
  // Hands the sprite quads to the frame renderer (flags 0x201) and empties the list.
  void FlushSpriteQuads();
  // Starts a fade toward the target alpha now.
  void FadeTo(uint32_t targetAlpha);
  // This window takes CollectTextureDraws calls of its own.
  void WantTextureDraws();
  // The garment's sprite alone at x, y (its clip 0 of the action and motion), into the surface or
  // as a texture quad; nothing for a garment below 1 or without its sprite and action files
  // (uiwindow_garment.cpp).
  void DrawGarmentFrame(int32_t job, int32_t sex, int32_t garment, int x, int y, bool asTextureQuad, int32_t action,
                        int32_t motion);

  // Drawing into the surface (uiwindow_draw.cpp). Colours are 0x00BBGGRR; their top byte reaches
  // the surface as it is. Everything is clipped to the surface and does nothing without one; none
  // of it marks the window dirty.
  void ClearDC(uint32_t colour);
  void ClearRect(uint32_t colour, const RECT& rect);
  void FillRect(int x, int y, int width, int height, uint32_t colour);
  void DrawRectFrame(int x, int y, int width, int height, uint32_t colour);
  // A one-pixel frame that leaves the three outermost pixels of every corner open.
  void DrawRoundedFrame(int x, int y, int width, int height, uint32_t colour);
  void DrawFrameBox(int x, int y, int width, int height, uint32_t colour);
  void DrawTriangle(POINT a, POINT b, POINT c, uint32_t colour);
  // The bitmap's pixels at x, y; with the key flag the colour key's pixels are left out. The
  // surface blends by alpha when the bitmap has alpha.
  void DrawBitmap(int x, int y, CBitmapRes* bitmap, bool colorKey);
  void DrawBitmapScaled(int x, int y, int width, int height, CBitmapRes* bitmap);
  // The bitmap's working copy for an alpha mode (made again with remake).
  void DrawBitmapAlphaCopy(int alphaMode, int x, int y, CBitmapRes* bitmap, bool colorKey, bool remake);
  // The mark of an item that is new in its list (uiframewnd_items.cpp).
  void DrawNewItemMark(int x, int y);

  // Text output in a font of a kind, height and weight (uiwindow_text.cpp). A length of 0 is the
  // whole text; a null text writes nothing.
  void TextOut(int x, int y, const char* text, int length, int fontKind, int height, uint32_t colour, int weight);
  // Starts at x + (width - text width) / 2 with a width other than 0.
  void TextOutCentered(int x, int y, const char* text, int width, int fontKind, int height, uint32_t colour,
                       int weight);
  // Ends at x.
  void TextOutRight(int x, int y, const char* text, int length, int fontKind, int height, uint32_t colour, int weight);
  void TextOutShadow(int x, int y, const char* text, int length, uint32_t colour, uint32_t shadowColour, int fontKind,
                     int height, int weight);
  void TextOutOutlined(int x, int y, const char* text, int length, uint32_t colour, uint32_t outlineColour,
                       int fontKind, int height, int weight);
  void TextOutOutlinedRight(int x, int y, const char* text, int length, uint32_t colour, uint32_t outlineColour,
                            int fontKind, int height, int weight);
  void TextOutOutlinedShifted(int x, int y, const char* text, int length, uint32_t colour, uint32_t outlineColour,
                              int fontKind, int height, int weight);
  void TextOutBold(int x, int y, const char* text, uint32_t colour, uint32_t secondColour, int length, int fontKind,
                   int height);
  void TextOutWithBackground(int x, int y, const char* text, int length, int fontKind, int height, uint32_t colour,
                             uint32_t backgroundColour);
  void TextOutVertical(int x, int y, const char* text, int length, int fontKind, int height, uint32_t colour);
  // A number already formatted, in the colours of its magnitude (font 0, 12, normal).
  void DrawNumberText(int32_t value, const char* text, int x, int y);
  // Measuring: 0 for a null or empty text.
  int GetTextWidth(const char* text, int length, int fontKind, int height, int weight);
  int GetTextHeight(const char* text, int length, int fontKind, int height, int weight);
  SIZE GetTextExtent(const char* text, int length, int fontKind, int height, int weight);
  int GetVerticalTextHeight(const char* text, int length, int fontKind, int height);
  // Texts with colour codes ("^RRGGBB"), written run by run; colour comes in and holds the last code.
  void TextOutColorCodedAt(int x, int y, const char* text, int length, uint32_t& colour, int fontKind, int height,
                           bool shadow);
  void TextOutColorCodedOutlined(int x, int y, const char* text, int length, uint32_t& colour, uint32_t outlineColour,
                                 int fontKind, int height, int weight);
  void TextOutColorCodedRight(int x, int y, const char* text, int length, uint32_t& colour, int fontKind, int height);
  int GetColorCodedTextWidth(const char* text, int length, int fontKind, int height, int weight);

  // The width of that many bytes in font 0 at height 12, normal weight; 0 for no bytes.
  int GetTextWidth12(const char* text, int length);
  // Lines of at most the width in font 0 at height 12: a line feed ends a line (and is dropped),
  // a double-byte character is never split, and a line takes at least one character. True when
  // the text was split; a text that fits is the one line and false.
  static bool WrapTextToWidth(const char* text, int width, std::vector<std::string>& lines);

  // Skinned child controls (uiwindow_skin.cpp): each is made, sized, placed, given its id and
  // tooltip and added as a child, which the window owns from then on.
  // A button of the bitmaps name + "_out.bmp", "_over.bmp" and "_press.bmp" under the interface
  // folder; null for a null name.
  UIBitmapButton* AddSkinButton(int id, int x, int y, const char* name, const char* tooltip);
  // The same with name + "_1.bmp", "_2.bmp" and "_3.bmp", under the interface folder when asked.
  UIBitmapButton* AddNumberedSkinButton(int id, int x, int y, const char* name, const char* tooltip, bool uiFolder);
  // A check box of that size at x, y, checked as given before it is attached (so no message 6 goes
  // out); null bitmap names take the default check box bitmaps.
  UICheckBox* AddCheckBox(int id, int width, int height, const char* caption, int x, int y, int checked,
                          const char* tooltip, int captionHeight, uint32_t captionColour, const char* checkedBitmap,
                          const char* uncheckedBitmap);
  UICheckBox* AddDefaultCheckBox(int id, int width, int height, const char* caption, int x, int y, int checked,
                                 const char* tooltip);

  // Text layout (uiwindow_layout.cpp; textlayout.h holds the rules).
  void WrapTextWithBreaks(const char* text, int maxWidth, std::vector<std::string>& lines, std::vector<bool>& flags);
  void WrapColorCodedText(const char* text, int maxWidth, std::vector<std::string>& lines);
  void WrapPlainText(const char* text, int maxWidth, int fontKind, int height, int weight,
                     std::vector<std::string>& lines, std::vector<int>& widths);
  void WrapMarkupText(const char* text, int maxWidth, int fontKind, int height, int weight,
                      std::vector<std::string>& lines, std::vector<int>& widths);
  int MeasureMarkupText(const char* text, int fontKind, int height, int weight);
  // One line of markup text; alignment 2 right, 6 centred, anything else left; a limit of 0 is the
  // text's own width.
  void DrawMarkupRun(int x, int y, const char* text, int limit, int alignment, int fontKind, int height,
                     uint32_t colour, int weight);
  // Wraps and writes every line; answers the height used.
  int TextOutMarkup(int x, int y, const char* text, int width, int lineGap, int alignment, int fontKind, int height,
                    uint32_t colour, int weight);
  std::string StripTipboxTags(const std::string& text);
  std::string StripInfoTags(const std::string& text);
  // Link markup turned into the text as shown, then cut to the width with "...".
  std::string FitTextToWidth(const std::string& text, int maxWidth, int fontKind, int height, int weight);
  std::string FitPlainTextToWidth(const std::string& text, int maxWidth);
  const char* EllipsizeText(const char* text, int maxWidth, int fontKind, int height, int weight);

  // Replay records (uiwindow_replay.cpp). The texts of the direct edit-control children into a
  // recording: 0 when not recording or not kept for this id, 14 without an edit child, else the
  // record's length.
  int RecordEditTexts();
  // The playback side: the body of an edit-text record from its count on, given to the edit
  // children in order; the bytes consumed (0 for a count of 0).
  int RestoreEditTexts(const uint8_t* body, size_t size);
  bool RecordTextEvent(int32_t v1, int32_t v2, const char* text);

  // Accessors.
  UIWindow* GetParent() const { return m_parent; }
  int GetX() const { return m_x; }
  int GetY() const { return m_y; }
  int GetWidth() const { return m_w; }
  int GetHeight() const { return m_h; }
  int32_t GetId() const { return m_id; }
  void SetId(int32_t id) { m_id = id; }
  int32_t GetShow() const { return m_show; }
  int32_t GetState() const { return m_state; }
  void SetState(int32_t state) { m_state = state; }
  bool IsDirty() const { return m_isDirty != 0; }
  bool HasDirtyBelow() const { return m_dirtyBelow != 0; }
  // Whether rendering the window would draw something new: it, or a shown window under it, is
  // dirty. A hidden child's dirt waits for it to be shown and changes no picture meanwhile, though
  // it keeps the dirty-below marks of the windows above it set.
  bool HasShownDirt() const;
  int32_t GetSerial() const { return m_serial; }
  uint8_t GetRenderMode() const { return m_renderMode; }
  CDCBitmap* GetSurface() const { return m_dc; }
  const std::list<UIWindow*>& GetChildren() const { return m_children; }
  const std::vector<RenderPoly*>& GetSpriteQuads() const { return m_spriteQuads; }

  // The serial the next window gets (UIState.WindowSerialCounter); a fresh process starts at 1.
  static int32_t NextSerial();

 protected:
  UIWindow* m_parent = nullptr;
  int32_t m_w = 0;
  int32_t m_h = 0;
  int32_t m_x = 0;
  int32_t m_y = 0;
  CDCBitmap* m_dc = nullptr;  // the surface; owned
  int32_t m_show = 1;         // 1 shown, 0 hidden; other values are stored as given
  int32_t m_id = kWindowIdNone;
  int32_t m_state = 0;

 public:
  uint32_t m_targetAlpha = 255;
  uint32_t m_fadeStartTime = 0;
  uint32_t m_curAlpha = 255;
  uint8_t m_opaqueTextBackground = 0;
  uint32_t m_textBackgroundColor = 0;  // 0x00BBGGRR
  int32_t m_layer = 4;

 protected:
  // For a window that renders its children its own way: its dirty marks, which Render keeps.
  void ClearDirtyMark() { m_isDirty = 0; }
  void SetDirtyBelow(bool below) { m_dirtyBelow = below ? 1 : 0; }
  static bool IsDirtyOrBelow(const UIWindow* w) { return w->m_isDirty || w->m_dirtyBelow; }

  std::list<UIWindow*> m_children;         // owned, in drawing order
  std::vector<RenderPoly*> m_spriteQuads;  // from the renderer's pool: this frame only
  int32_t m_serial;
  uint8_t m_renderMode;

 private:
  // Marks every ancestor as holding a dirty window below it.
  void MarkDirtyBelow();
  int32_t m_isDirty = 1;
  // Set while a window below this one may be dirty; a render that finds it clear skips the subtree,
  // whose render could only answer false.
  uint8_t m_dirtyBelow = 0;
  // Set on a window that takes CollectTextureDraws calls and on each of its ancestors.
  uint8_t m_textureDraws = 0;
  // Where the window's pixels were last copied into its parent's surface; cleared while it is
  // hidden. A parent that redraws part of itself copies again only the children it drew over or
  // that moved.
  struct CopiedPlace {
    bool valid = false;
    int32_t x = 0, y = 0, w = 0, h = 0;
  } m_copiedPlace;
  // Whether a clean child must be copied again into this window's surface after this window drew.
  bool ChildNeedsCopy(const UIWindow& child) const;

  void CreateSurface(int width, int height);
  bool RenderTextureMode(bool force, bool changed);
  bool RenderSurfaceMode(bool force, bool changed);
};

// The top-level window of a window: its parent chain's last element.
inline UIWindow* GetRootWindow(UIWindow* window) { return window ? window->GetRootWindow() : nullptr; }
