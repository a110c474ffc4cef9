#include "ui/uiwindowfactory.h"

#include <unordered_map>

#include "ui/uiwindow.h"

namespace {

// Built on first use: the registrations of other files run before main in no fixed order. It holds
// constructor functions only, no manager or other state, so it stays outside the singleton table
// and needs no reset between uses.
std::unordered_map<int, WindowMaker>& Makers() {
  static std::unordered_map<int, WindowMaker> makers;
  return makers;
}

}  // namespace

bool RegisterWindowMaker(int id, WindowMaker maker) { return maker && Makers().emplace(id, std::move(maker)).second; }

bool IsWindowIdRegistered(int id) { return Makers().count(id) != 0; }

UIWindow* MakeWindowOfId(int id) {
  auto it = Makers().find(id);
  return it == Makers().end() ? nullptr : it->second();
}

WindowMaker ReplaceWindowMaker(int id, WindowMaker maker) {
  WindowMaker old;
  auto it = Makers().find(id);
  if (it != Makers().end()) {
    old = std::move(it->second);
    Makers().erase(it);
  }
  if (maker) Makers().emplace(id, std::move(maker));
  return old;
}
