#pragma once
// A graffiti: another player's short text written on the ground. Its letters are drawn from the
// glyph sheet "effect\alpabet.bmp" into a canvas of its own, which lies over 18 x 18 ground cells
// about the text's cell, turned to the way the local player faced when it was written. Message 22
// gives its unit id and 117 its text and cell; it never takes message 45 and its step does
// nothing.
#include <cstdint>

#include "effects/classes/skill.h"

class CTexture;

class CGraffiSkill : public CSkill {
 public:
  static constexpr int kCanvasSize = 384;
  static constexpr int kLineEnd = 352;  // a letter reaching it starts a new line
  static constexpr int kLineHeight = 36;
  static constexpr int kGlyphSize = 32;
  static constexpr int kNarrowWidth = 16;
  static constexpr size_t kMaxTextBytes = 255;
  static constexpr int kCells = 18;

  CGraffiSkill() : CSkill(0) {}
  ~CGraffiSkill() override;

  bool Update() override { return true; }
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Render(const CMatrix& view) override;

  // Lays the text's letters out on a new canvas and keeps the player's facing.
  virtual void BuildTextTexture();
  virtual void ReleaseCanvas();
  virtual intptr_t HandleTextMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3);

  // The glyph of a character (-1: none drawn) and the width it takes.
  static int GlyphOf(unsigned char c, int& width);

  int32_t m_textCellX = 0;
  int32_t m_textCellY = 0;
  CTexture* m_canvas = nullptr;      // owned
  CTexture* m_glyphSheet = nullptr;  // the texture cache's
  char m_text[kMaxTextBytes + 1] = {};
  int32_t m_cursorX = 0;
  int32_t m_cursorY = 0;
  float m_angle = 0;

 protected:
  // One glyph cell of the sheet stretched into (x, y, width, 32) of the canvas.
  virtual void DrawGlyph(int glyph, int x, int y, int width);
};
