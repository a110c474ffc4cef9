// The shop windows' data-script functions: cash-shop banners and box ingredients, taken only while
// their window is open.
#include <lua.hpp>

#include <string>

#include "core/lua/luafunctions.h"
#include "ui/uiwindows.h"
#include "windows/shop/cashshopwnd.h"
#include "windows/shop/riveroboxwnd.h"

namespace {

int add_cashshop_banner(lua_State* state) {
  std::string image = luaL_checkstring(state, 1);
  std::string address = luaL_checkstring(state, 2);
  if (auto* shop = dynamic_cast<UICashShopWnd*>(InstanceUIWindows()->FindWindowById(UICashShopWnd::kWindowId))) {
    shop->AddBanner(image, address);
  }
  return 0;
}

int add_ingredient(lua_State* state) {
  int32_t item = CheckScriptInt(state, 1);
  int32_t count = CheckScriptInt(state, 2);
  if (auto* box = dynamic_cast<UIRiveroBoxWnd*>(InstanceUIWindows()->FindWindowById(UIRiveroBoxWnd::kWindowId))) {
    box->AddResourceItem(item, count);
  }
  return 0;
}

int add_ingredient_rivero_upgrade_box(lua_State* state) {
  int32_t item = CheckScriptInt(state, 1);
  auto* box =
      dynamic_cast<UIRiveroUpgradeBoxWnd*>(InstanceUIWindows()->FindWindowById(UIRiveroUpgradeBoxWnd::kWindowId));
  if (box) box->AddResourceItem(item);
  return 0;
}

const ScriptFunctionRegistrar kFunctions({
    {"add_ingredient", add_ingredient},
    {"add_ingredient_rivero_upgrade_box", add_ingredient_rivero_upgrade_box},
    {"add_cashshop_banner", add_cashshop_banner},
});

}  // namespace
