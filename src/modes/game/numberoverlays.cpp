// The number overlays the frame draws over the scene with sprite digits: the ranking in the lower
// right, the time held at rank 1 with its banner, the server's screen timer at the top centre, and
// the level of the skill being aimed next to the pointer. Each glyph is one sprite motion.
#include <algorithm>
#include <array>
#include <cstdint>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "actors/player.h"
#include "context/mapnoticestate.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/screenoverlaystate.h"
#include "modes/game/skilltargetingstate.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/keptresource.h"
#include "resources/sprres.h"

ScreenOverlayStateData ScreenOverlayState;

namespace {

// Data names in the client's code page: "이팩트\RankFont", "이팩트\TimeFont", "이팩트\TimeAttack" and
// "이팩트\숫자", each an .act and an .spr.
#define KES_EFFECT_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"
constexpr const char* kRankFontAct = KES_EFFECT_FOLDER "RankFont.act";
constexpr const char* kRankFontSpr = KES_EFFECT_FOLDER "RankFont.spr";
constexpr const char* kTimeFontAct = KES_EFFECT_FOLDER "TimeFont.act";
constexpr const char* kTimeFontSpr = KES_EFFECT_FOLDER "TimeFont.spr";
constexpr const char* kBannerAct = KES_EFFECT_FOLDER "TimeAttack.act";
constexpr const char* kBannerSpr = KES_EFFECT_FOLDER "TimeAttack.spr";
constexpr const char* kLevelFontAct = KES_EFFECT_FOLDER "\xBC\xFD\xC0\xDA.act";
constexpr const char* kLevelFontSpr = KES_EFFECT_FOLDER "\xBC\xFD\xC0\xDA.spr";
#undef KES_EFFECT_FOLDER

constexpr int kSeparatorAction = 10;
constexpr uint32_t kGlyphColor = 0xFFFFFFFF;
constexpr uint32_t kLevelColor = 0xFAFFFFFF;
constexpr float kGlyphScale = 1.0f;
constexpr float kLevelScale = 2.0f;
constexpr int32_t kLargestShown = 9999;

// Rank display: the second value's units at the right of its row, the rank's beside the separator.
constexpr int kRankStep = 25;
constexpr int kRankSeparatorX = 80, kRankSeparatorY = 40;
constexpr int kTotalRowY = 30;
constexpr int kRankX = 105, kRankRowY = 50;

// Timer: glyphs of 40 pixels centred at the top; a kind-0 timer shows for 5 s.
constexpr int kTimerGlyphStep = 40;
constexpr int kTimerY = 40;
constexpr uint32_t kTimerShowMs = 5000;
constexpr int32_t kCounterFrames = 30;  // kind 3 counts frames, 30 a shown unit

// Banner: shown for 3 s after the player took rank 1, three draws a frame of its animation.
constexpr uint32_t kBannerMs = 3000;
constexpr int32_t kBannerDrawsPerFrame = 3;
constexpr int kBannerY = 120;

// The aimed level starts 24 pixels right of the pointer, 16 a digit.
constexpr float kLevelOffsetX = 24.0f;
constexpr int32_t kLevelStep = 16;

enum TimerKind : int32_t { kTimerAsIs = 0, kTimerSince = 1, kTimerUntil = 2, kTimerCounter = 3 };

struct Font {
  const CActRes* act = nullptr;
  const CSprRes* spr = nullptr;
};

enum OverlayFontKind : size_t { kRankFont, kTimeFont, kBannerFont, kLevelFont, kOverlayFontCount };

// The overlay fonts kept from frame to frame (resources/keptresource.h): looking four names up in
// the resource cache every frame cost more than drawing their glyphs.
class OverlayFonts {
 public:
  Font Get(OverlayFontKind kind, uint32_t now) {
    return {dynamic_cast<const CActRes*>(m_act[kind].Get(now)), dynamic_cast<const CSprRes*>(m_spr[kind].Get(now))};
  }

 private:
  std::array<KeptResource, kOverlayFontCount> m_act{KeptResource(kRankFontAct), KeptResource(kTimeFontAct),
                                                    KeptResource(kBannerAct), KeptResource(kLevelFontAct)};
  std::array<KeptResource, kOverlayFontCount> m_spr{KeptResource(kRankFontSpr), KeptResource(kTimeFontSpr),
                                                    KeptResource(kBannerSpr), KeptResource(kLevelFontSpr)};
};

// The clock read once for all the fonts of a renderer frame.
uint32_t OverlayFontClock() {
  static uint32_t frame = 0, now = 0;
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  const uint32_t count = renderer ? renderer->GetFrameCount() : 0;
  if (count == 0 || count != frame) {
    frame = count;
    now = timeGetTime();
  }
  return now;
}

Font LoadFont(OverlayFontKind kind) {
  static OverlayFonts fonts;
  return fonts.Get(kind, OverlayFontClock());
}

void DrawGlyph(const Font& font, int action, int motion, int x, int y, float scale = kGlyphScale,
               uint32_t color = kGlyphColor) {
  DrawActFrame(x, y, font.act, font.spr, action, motion, scale, 0.0f, color, kRenderScreenQuad);
}

// A number within 0..9999 as its digit count and digits, units first.
struct Digits {
  int32_t count = 1;
  std::array<int32_t, 4> digits{};
};

Digits SplitDigits(int32_t value) {
  value = std::clamp(value, 0, kLargestShown);
  Digits out;
  out.count = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
  for (int32_t& d : out.digits) {
    d = value % 10;
    value /= 10;
  }
  return out;
}

// A time span in whole days, hours, minutes and seconds.
struct Span {
  uint32_t days = 0, hours = 0, minutes = 0, seconds = 0;
};

Span SplitSeconds(uint32_t seconds) {
  Span out;
  out.seconds = seconds;
  if (out.seconds >= 60) {
    out.minutes = out.seconds / 60;
    out.seconds %= 60;
  }
  if (out.minutes >= 60) {
    out.hours = out.minutes / 60;
    out.minutes %= 60;
  }
  if (out.hours > 23) {
    out.days = out.hours / 24;
    out.hours %= 24;
  }
  return out;
}

// The signed distance between two clock readings; a later reading is positive however the clock
// has wrapped between them.
int32_t ClockDifference(uint32_t later, uint32_t earlier) { return static_cast<int32_t>(later - earlier); }

const CPlayer* LocalPlayer(CWorld* world) { return world ? world->m_player : nullptr; }

}  // namespace

void CGameMode::DrawRankDisplay() {
  const CPlayer* player = LocalPlayer(GetWorld());
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!player || !renderer || player->m_rankTotal <= 0 || player->m_rank <= 0) return;
  const int w = renderer->GetWidth(), h = renderer->GetHeight();
  const Font font = LoadFont(kRankFont);
  const Digits total = SplitDigits(player->m_rankTotal);
  for (int32_t i = 0; i < total.count; ++i) {
    DrawGlyph(font, total.digits[static_cast<size_t>(i)], 0, w - kRankSeparatorX + kRankStep * (total.count - i),
              h - kTotalRowY);
  }
  DrawGlyph(font, kSeparatorAction, 0, w - kRankSeparatorX, h - kRankSeparatorY);
  // A rank from 10,000 on would lead with a glyph that is no digit: it shows as 9,999.
  const Digits rank = SplitDigits(player->m_rank);
  for (int32_t j = 0; j < rank.count; ++j) {
    DrawGlyph(font, rank.digits[static_cast<size_t>(j)], 0, w - kRankX - kRankStep * j, h - kRankRowY);
  }
}

void CGameMode::DrawTimeAttack() {
  const CPlayer* player = LocalPlayer(GetWorld());
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!player || !renderer || player->m_rankTotal <= 1 || player->m_rank != 1) return;
  ScreenOverlayStateData& state = ScreenOverlayState;
  DrawTimerDigits(static_cast<int32_t>(state.timeAttackStart), kTimerSince);
  if (state.timeAttackStart == 0 || timeGetTime() - state.timeAttackStart >= kBannerMs) return;
  const Font banner = LoadFont(kBannerFont);
  if (!banner.act || !banner.spr) return;
  const int32_t frame = state.bannerCounter / kBannerDrawsPerFrame;
  if (frame >= banner.act->GetMotionCount(0)) return;
  const SprImg* first = banner.spr->GetSprite(kSprPalette, 0);
  const int halfWidth = first ? first->width / 2 : 0;
  DrawGlyph(banner, 0, frame, renderer->GetWidth() / 2 - halfWidth, kBannerY);
  ++state.bannerCounter;
}

void CGameMode::DrawTimerDisplay() {
  const MapNoticeState& timer = (*ContextMapNotices());
  if (timer.screenTimerShown) DrawTimerDigits(timer.screenTimerValue, timer.screenTimerMode);
}

void CGameMode::DrawTimerDigits(int32_t t, int32_t kind) {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  MapNoticeState& timer = (*ContextMapNotices());
  const uint32_t now = timeGetTime();
  // The shown value; a time that lies on the wrong side of now (a start to come, an end gone)
  // shows as 0 rather than as the wrapped-around difference.
  int32_t shown = 0;
  switch (kind) {
    case kTimerAsIs:
      shown = t;
      if (m_timerShowStart == 0) m_timerShowStart = now;
      if (now - m_timerShowStart > kTimerShowMs) {
        m_timerShowStart = 0;
        timer.screenTimerShown = 0;
      }
      break;
    case kTimerSince:
      shown = ClockDifference(now, static_cast<uint32_t>(t));
      if (t == 0) timer.screenTimerShown = 0;
      break;
    case kTimerUntil:
      shown = ClockDifference(static_cast<uint32_t>(t), now);
      if (shown <= 0) timer.screenTimerShown = 0;
      break;
    case kTimerCounter:
      shown = timer.screenTimerValue / kCounterFrames;
      --timer.screenTimerValue;
      if (shown == 0) timer.screenTimerShown = 0;
      break;
    default: return;
  }
  shown = std::max(shown, 0);
  const Span span = kind == kTimerCounter ? Span{0, 0, 0, static_cast<uint32_t>(shown)}
                                          : SplitSeconds(static_cast<uint32_t>(shown) / 1000u);
  int32_t count = 2;
  if (span.minutes >= 1) count = 5;
  if (span.hours > 0) count = 8;
  if (span.days > 0) count = 11;
  // The fields largest first, each as its two lowest digits.
  const std::array<uint32_t, 4> fields{span.days, span.hours, span.minutes,
                                       std::min<uint32_t>(span.seconds, static_cast<uint32_t>(kLargestShown))};
  const size_t firstField = fields.size() - static_cast<size_t>((count + 1) / 3);
  const Font font = LoadFont(kTimeFont);
  const int x0 = renderer->GetWidth() / 2 - kTimerGlyphStep / 2 * count;
  for (int32_t k = 0; k < count; ++k) {
    const int x = x0 + kTimerGlyphStep * k;
    if (k % 3 == 2) {
      DrawGlyph(font, kSeparatorAction, 0, x, kTimerY);
      continue;
    }
    const uint32_t field = fields[firstField + static_cast<size_t>(k / 3)] % 100;
    DrawGlyph(font, static_cast<int>(k % 3 == 0 ? field / 10 : field % 10), 0, x, kTimerY);
  }
}

void CGameMode::DrawTargetSkillLevel() {
  if (!GameModeTargeting(*this).m_targetingMode || !GameModeTargeting(*this).m_targetingSkillLevel) return;
  ScreenOverlayStateData::SkillLevelDigits& cache = ScreenOverlayState.skillLevel;
  if (GameModeTargeting(*this).m_targetingSkillLevel != cache.level) {
    cache.level = GameModeTargeting(*this).m_targetingSkillLevel;
    const Digits digits = SplitDigits(GameModeTargeting(*this).m_targetingSkillLevel);
    cache.count = digits.count;
    cache.digits = digits.digits;
  }
  const Font font = LoadFont(kLevelFont);
  const CMouse& mouse = ShellState.Mouse;
  const float baseX = static_cast<float>(mouse.GetXPos()) + m_cursorOffsetX + kLevelOffsetX;
  const int y = static_cast<int>(static_cast<float>(mouse.GetYPos()) + m_cursorOffsetY);
  for (int32_t i = 0; i < cache.count; ++i) {
    const float x =
        baseX - static_cast<float>(kLevelStep * i) + static_cast<float>(kLevelStep * cache.count - kLevelStep);
    DrawGlyph(font, 0, cache.digits[static_cast<size_t>(i)], static_cast<int>(x), y, kLevelScale, kLevelColor);
  }
}
