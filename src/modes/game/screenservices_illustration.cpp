// The NPC illustration: the window (78) shows the picture the server named, at a place its kind
// chooses, and closes for kind -1. The same picture at the same place is not set up again, so a
// server that repeats itself does not make the window flicker.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "context/screenstate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/illustrationstate.h"
#include "modes/game/screenservices.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

ScreenServiceStateData ScreenServiceState;

namespace {

// The illustration window's messages: its presentation (-1 plain, -2 with a title, others with a
// close button) and its picture (a1: the file name).
constexpr int kIllustMsgPresentation = 34;
constexpr int kIllustMsgPicture = 78;
constexpr int32_t kIllustPlain = -1;
constexpr int32_t kIllustTitled = -2;

bool IsSameIllustration(const CGameMode& mode) {
  return ScreenServiceState.lastIllustrationKind == GameModeIllustration(mode).m_illustrationKind &&
         GameModeIllustration(mode).m_illustrationName == ScreenServiceState.lastIllustrationName;
}

void KeepIllustration(const CGameMode& mode) {
  ScreenServiceState.lastIllustrationKind = GameModeIllustration(mode).m_illustrationKind;
  char* kept = ScreenServiceState.lastIllustrationName;
  const size_t n =
      std::min(GameModeIllustration(mode).m_illustrationName.size(), ScreenServiceStateData::kIllustrationNameSize - 1);
  std::memcpy(kept, GameModeIllustration(mode).m_illustrationName.data(), n);
  kept[n] = '\0';
}

void SendIllust(UIWindow& window, int message, intptr_t a1) { window.HandleMessage(nullptr, message, a1, 0, 0, 0); }

void GivePicture(UIWindow& window, const CGameMode& mode) {
  SendIllust(window, kIllustMsgPicture,
             reinterpret_cast<intptr_t>(GameModeIllustration(mode).m_illustrationName.c_str()));
}

// The picture by kind, then the place: along the bottom edge for 0 to 2, centred for 3 and 4, and
// at the top for any other kind, which keeps the picture it had.
void PlaceIllustration(UIWindow& window, const CGameMode& mode) {
  const int W = ScreenState.g_screenWidth;
  const int H = ScreenState.g_screenHeight;
  const int cx = W / 2, cy = H / 2;
  const int kind = GameModeIllustration(mode).m_illustrationKind;
  if (kind >= 0 && kind <= 2) {
    GivePicture(window, mode);
    const int w = window.GetWidth(), h = window.GetHeight();
    const int centre = kind == 0 ? 200 : kind == 1 ? cx : W - 200;
    window.Move(centre - w / 2, H - h);
  } else if (kind == 3 || kind == 4) {
    if (kind == 3) SendIllust(window, kIllustMsgPresentation, kIllustTitled);
    GivePicture(window, mode);
    SendIllust(window, kIllustMsgPresentation, kind);
    window.Move(cx - window.GetWidth() / 2, cy - window.GetHeight() / 2);
  } else {
    window.Move(160 - window.GetWidth() / 2, 0);
  }
}

}  // namespace

void UpdateIllustration(CGameMode& mode) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (GameModeIllustration(mode).m_illustrationKind == -1) {
    if (windows->FindWindowById(kWindowIdIllust)) windows->CloseWindowById(kWindowIdIllust);
    return;
  }
  if (GameModeIllustration(mode).m_illustrationName.empty()) return;
  UIWindow* window = windows->FindWindowById(kWindowIdIllust);
  if (window && IsSameIllustration(mode)) return;
  if (!window) window = windows->CreateWindowById(kWindowIdIllust);
  if (!window) return;
  KeepIllustration(mode);
  SendIllust(*window, kIllustMsgPresentation, kIllustPlain);
  PlaceIllustration(*window, mode);
  int x = 0, y = 0;
  window->GetGlobalPos(x, y);
  plat::LogTrace("game: illustration %s at %d %d %d %d", GameModeIllustration(mode).m_illustrationName.c_str(), x, y,
                 window->GetWidth(), window->GetHeight());
}
