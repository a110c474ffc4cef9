#include "effects/classes/graffiskill.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "actors/effectsceneview.h"
#include "effects/classes/turnedcells.h"
#include "effects/particles/particleview.h"
#include "world/ground.h"
#include "world/world.h"

namespace {

constexpr const char* kGlyphSheetName = "effect\\alpabet.bmp";
constexpr int kGlyphsPerRow = 8;
constexpr int kGlyphQuestion = 53;
constexpr int kGlyphBang = 54;
constexpr int kGlyphDigits = 54;
constexpr int kGlyphLower = 26;
// The text is centred on the canvas by its length: so many letters take the whole height.
constexpr int kCentredLetters = 144;
constexpr int kLettersPerCentringRow = 24;

}  // namespace

CGraffiSkill::~CGraffiSkill() { ReleaseCanvas(); }

void CGraffiSkill::ReleaseCanvas() {
  delete m_canvas;
  m_canvas = nullptr;
}

intptr_t CGraffiSkill::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message == kObjectMsgBind || message == kObjectMsgGraffitiTaken || message == kObjectMsgGraffitiText) {
    return HandleTextMessage(sender, message, a1, a2, a3);
  }
  return CGameActor::HandleMessage(sender, message, a1, a2, a3, a4);
}

intptr_t CGraffiSkill::HandleTextMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3) {
  switch (message) {
    case kObjectMsgBind: m_key = static_cast<uint32_t>(a1); return 0;
    case kObjectMsgGraffitiTaken: return 0;
    case kObjectMsgGraffitiText: {
      const char* text = reinterpret_cast<const char*>(a1);
      const size_t length = text ? strnlen(text, kMaxTextBytes) : 0;
      std::memcpy(m_text, text ? text : "", length);
      m_text[length] = '\0';
      m_textCellX = static_cast<int32_t>(a2);
      m_textCellY = static_cast<int32_t>(a3);
      BuildTextTexture();
      return 0;
    }
    default: return CGameActor::HandleMessage(sender, message, a1, a2, a3, 0);
  }
}

int CGraffiSkill::GlyphOf(unsigned char c, int& width) {
  width = kGlyphSize;
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return kGlyphLower + (c - 'a');
  if (c >= '0' && c <= '9') return kGlyphDigits + (c - '0');
  width = kNarrowWidth;
  if (c == '?') return kGlyphQuestion;
  if (c == '!') return kGlyphBang;
  return -1;
}

void CGraffiSkill::DrawGlyph(int glyph, int x, int y, int width) {
  if (!m_canvas || !m_glyphSheet) return;
  m_canvas->StretchBlit(*m_glyphSheet, (glyph % kGlyphsPerRow) * kGlyphSize, (glyph / kGlyphsPerRow) * kGlyphSize,
                        kGlyphSize, kGlyphSize, x, y, width, kGlyphSize);
}

void CGraffiSkill::BuildTextTexture() {
  m_cursorX = m_cursorY = 0;
  CTextureCache* cache = InstanceCTextureCache();
  m_glyphSheet = cache ? cache->GetTexture(kGlyphSheetName, 0, 1) : nullptr;
  ReleaseCanvas();
  const int kind = m_glyphSheet && m_glyphSheet != &DefaultTexture ? m_glyphSheet->GetFormat() : kTextureA1R5G5B5;
  m_canvas = CreateTexture(kCanvasSize, kCanvasSize, kind, nullptr);
  const int length = static_cast<int>(strnlen(m_text, kMaxTextBytes));
  // From 145 letters the centring would start above the canvas: the text starts at its top.
  m_cursorY = std::max(0, (kCentredLetters - length) / kLettersPerCentringRow * kLineHeight);
  int width = kNarrowWidth;  // a space at the very start takes a narrow letter's width
  for (int i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(m_text[i]);
    if (c == ' ') {
      // The next word goes to a new line when it would reach the line's end.
      int word = 0;
      for (int j = i + 1; j < length && m_text[j] != ' '; ++j) word += kGlyphSize;
      if (m_cursorX + word >= kLineEnd) {
        m_cursorY += kLineHeight;
        m_cursorX = 0;
      } else {
        m_cursorX += width;
      }
      continue;
    }
    const int glyph = GlyphOf(c, width);
    if (m_cursorX + width >= kLineEnd) {
      m_cursorY += kLineHeight;
      m_cursorX = 0;
    }
    // Lines below the canvas are not drawn.
    if (glyph >= 0 && m_cursorY + kGlyphSize <= kCanvasSize) DrawGlyph(glyph, m_cursorX, m_cursorY, width);
    m_cursorX += width;
  }
  m_angle = LocalPlayerDirection();
}

void CGraffiSkill::Render(const CMatrix& view) {
  CWorld* world = SceneWorld();
  C3dGround15* ground = world ? world->GetGround() : nullptr;
  if (!ground || !m_canvas) return;
  const float theta = DegreesToRadians(m_angle);
  const float s = std::sin(theta), c = std::cos(theta);
  for (int f = 0; f < kCells; ++f) {
    for (int i = 0; i < kCells; ++i) {
      float uv[4][2];
      TurnedCellCorners(kCells, s, c, i, f, true, uv);
      ground->RenderCellQuad(view, m_textCellX + i - kCells / 2, m_textCellY + f - kCells / 2, 0xFFFFFFFF, m_canvas,
                             uv);
    }
  }
}
