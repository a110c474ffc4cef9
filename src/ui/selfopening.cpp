#include "ui/selfopening.h"

#include <algorithm>
#include <optional>

#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowopentrace.h"
#include "ui/windowplacement.h"

namespace {

// The unasked openings living now, and the place the last window placed apart took. The window
// manager is one per process; its reset forgets the place.
int g_keysLeftDepth = 0;
std::optional<PlaceRect> g_lastPlaced;

PlaceRect RectOf(const UIWindow& w) { return {w.GetX(), w.GetY(), w.GetWidth(), w.GetHeight()}; }

bool KeptClearOf(UIWindow& w, const UIWindowMgr& windows) {
  // A window the size of the screen is a backdrop, not a window to keep clear of.
  return w.GetShow() && !w.IsClickThrough() && w.GetWidth() > 0 && w.GetHeight() > 0 &&
         !(w.GetWidth() >= windows.ScreenWidth() && w.GetHeight() >= windows.ScreenHeight());
}

void PlaceApartFromOpen(UIWindowMgr& windows, UIWindow& window) {
  if (!KeptClearOf(window, windows)) return;
  std::vector<PlaceRect> open;
  for (UIWindow* w : windows.Windows()) {
    if (w != &window && KeptClearOf(*w, windows)) open.push_back(RectOf(*w));
  }
  const PlaceRect wanted = RectOf(window);
  const PlaceRect place = PlaceApart(wanted, open, windows.ScreenWidth(), windows.ScreenHeight(), g_lastPlaced);
  g_lastPlaced = place;
  if (place == wanted) return;
  window.Move(place.x, place.y);
  windows.RememberWindowRect(&window);
  TraceWindowPlace(window.GetId(), window);
}

}  // namespace

SelfOpening::SelfOpening(UIWindowMgr& windows, Keys keys)
    : m_manager(windows), m_keys(keys), m_before(windows.Windows().begin(), windows.Windows().end()) {
  if (m_keys == Keys::kLeft) ++g_keysLeftDepth;
}

SelfOpening::~SelfOpening() {
  if (m_keys == Keys::kLeft) --g_keysLeftDepth;
  // The new windows in the order they were listed: each placed one counts as open for the next.
  std::vector<UIWindow*> made;
  for (UIWindow* w : m_manager.Windows()) {
    if (std::find(m_before.begin(), m_before.end(), w) == m_before.end()) made.push_back(w);
  }
  for (UIWindow* w : made) PlaceApartFromOpen(m_manager, *w);
}

bool SelfOpening::MayTakeKeys(const UIWindowMgr& windows, UIWindow* window) {
  if (g_keysLeftDepth == 0) return true;
  UIWindow* modal = windows.GetModalWindow();
  return modal && window && GetRootWindow(window) == modal;
}

void SelfOpening::Forget() { g_lastPlaced.reset(); }

UIWindow* OpenWindowBySelf(UIWindowMgr& windows, int id, SelfOpening::Keys keys) {
  SelfOpening opening(windows, keys);
  return windows.CreateWindowById(id);
}
