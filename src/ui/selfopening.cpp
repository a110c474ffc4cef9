#include "ui/selfopening.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowopentrace.h"
#include "ui/windowplacement.h"

namespace {

// The unasked openings living now, and the place the last window placed apart took. The window
// manager is one per process; its reset forgets the place.
int g_keysLeftDepth = 0;
std::optional<PlaceRect> g_lastPlaced;

PlaceRect RectOf(const UIWindow& w) { return {w.GetX(), w.GetY(), w.GetWidth(), w.GetHeight()}; }

bool KeptClearOf(UIWindow& w, const UIWindows& windows) {
  // A window the size of the screen is a backdrop, not a window to keep clear of; a window of no id
  // of its own goes with the world (a sign, a name or a gauge over an actor, the quest lines); an
  // overlay whose empty parts the clicks pass through (the menu icons) still shows where it stands.
  return w.GetShow() && w.GetWidth() > 0 && w.GetHeight() > 0 && w.GetId() != kWindowIdNone &&
         !(w.GetWidth() >= windows.ScreenWidth() && w.GetHeight() >= windows.ScreenHeight());
}

// The windows one opening made go together (a window and the companion it opened beside itself):
// their box is placed apart from the other shown windows and each moves with it.
void PlaceApartFromOpen(UIWindows& windows, const std::vector<UIWindow*>& made) {
  std::vector<UIWindow*> group;
  for (UIWindow* w : made) {
    if (w->GetShow() && w->GetWidth() > 0 && w->GetHeight() > 0) group.push_back(w);
  }
  if (group.empty()) return;
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (UIWindow* w : group) {
    left = std::min(left, w->GetX());
    top = std::min(top, w->GetY());
    right = std::max(right, w->GetX() + w->GetWidth());
    bottom = std::max(bottom, w->GetY() + w->GetHeight());
  }
  std::vector<PlaceRect> open;
  for (UIWindow* w : windows.Windows()) {
    if (std::find(group.begin(), group.end(), w) == group.end() && KeptClearOf(*w, windows)) open.push_back(RectOf(*w));
  }
  const PlaceRect wanted{left, top, right - left, bottom - top};
  const PlaceRect place = PlaceApart(wanted, open, windows.ScreenWidth(), windows.ScreenHeight(), g_lastPlaced);
  g_lastPlaced = place;
  if (place == wanted) return;
  for (UIWindow* w : group) {
    w->Move(w->GetX() + place.x - wanted.x, w->GetY() + place.y - wanted.y);
    windows.RememberWindowRect(w);
    TraceWindowPlace(w->GetId(), *w);
  }
}

}  // namespace

SelfOpening::SelfOpening(UIWindows& windows, Keys keys)
    : m_manager(windows), m_keys(keys), m_before(windows.Windows().begin(), windows.Windows().end()) {
  if (m_keys == Keys::kLeft) ++g_keysLeftDepth;
}

SelfOpening::~SelfOpening() {
  if (m_keys == Keys::kLeft) --g_keysLeftDepth;
  // The new windows in the order they were listed.
  std::vector<UIWindow*> made;
  for (UIWindow* w : m_manager.Windows()) {
    if (std::find(m_before.begin(), m_before.end(), w) == m_before.end()) made.push_back(w);
  }
  PlaceApartFromOpen(m_manager, made);
}

bool SelfOpening::MayTakeKeys(const UIWindows& windows, UIWindow* window) {
  if (g_keysLeftDepth == 0) return true;
  UIWindow* modal = windows.GetModalWindow();
  return modal && window && GetRootWindow(window) == modal;
}

void SelfOpening::Forget() { g_lastPlaced.reset(); }

UIWindow* OpenWindowBySelf(UIWindows& windows, int id, SelfOpening::Keys keys) {
  SelfOpening opening(windows, keys);
  return windows.CreateWindowById(id);
}
