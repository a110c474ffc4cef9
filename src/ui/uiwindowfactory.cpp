#include "ui/uiwindowfactory.h"

#include <map>
#include <unordered_map>

#include "ui/uiwindow.h"

namespace {

// Built on first use: the registrations of other files run before main in no fixed order. They hold
// constructor and step functions only, no manager or other state, so they stay outside the
// singleton table and need no reset between uses.
std::unordered_map<int, WindowMaker>& Makers() {
  static std::unordered_map<int, WindowMaker> makers;
  return makers;
}

std::map<int, WindowRules>& FactoryRules() {
  static std::map<int, WindowRules> rules;
  return rules;
}

// Sets one step of an id's rules unless it has one.
template <class Step>
bool RegisterStep(int id, Step step, Step WindowRules::*slot) {
  if (!step) return false;
  Step& current = FactoryRules()[id].*slot;
  if (current) return false;
  current = step;
  return true;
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

bool RegisterWindowOpenRule(int id, WindowOpenRule rule) { return RegisterStep(id, rule, &WindowRules::open); }
bool RegisterWindowMadeStep(int id, WindowMadeStep step) { return RegisterStep(id, step, &WindowRules::made); }
bool RegisterWindowShowStep(int id, WindowShowStep step) { return RegisterStep(id, step, &WindowRules::show); }
bool RegisterWindowCloseStep(int id, WindowCloseStep step) { return RegisterStep(id, step, &WindowRules::close); }

const WindowRules* FindWindowRules(int id) {
  auto it = FactoryRules().find(id);
  return it == FactoryRules().end() ? nullptr : &it->second;
}

std::vector<int> WindowRuleIds() {
  std::vector<int> ids;
  ids.reserve(FactoryRules().size());
  for (const auto& [id, rules] : FactoryRules()) ids.push_back(id);
  return ids;
}
