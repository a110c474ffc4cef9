// Windows and script functions register themselves from files that nothing else refers to; these
// tests find them by id and by name only, so they fail when the linker leaves such files out.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "core/lua/luabridge.h"
#include "core/lua/luafunctions.h"
#include "ui/uiwindowfactory.h"
#include "windows/shop/cashshopwnd.h"
#include "windows/shop/riveroboxwnd.h"

namespace {

// One function of each folder that registers some, in the folder's own file.
class RegisteredScriptFunction : public testing::TestWithParam<const char*> {};

TEST_P(RegisteredScriptFunction, IsAGlobalFunctionOfEveryState) {
  EXPECT_TRUE(IsScriptFunctionRegistered(GetParam()));
  CLuaBridge bridge;
  ASSERT_TRUE(bridge.Open());
  lua_State* state = bridge.GetState();
  lua_getglobal(state, GetParam());
  EXPECT_TRUE(lua_iscfunction(state, -1));
  lua_settop(state, 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, RegisteredScriptFunction,
                         testing::Values("TraceValue",                    // core/lua
                                         "c_GetMsgString",                // ui
                                         "c_AddNeedSkillList",            // context
                                         "c_GetCmdOnOffValue",            // modes/game
                                         "SetSubChatWndOption",           // windows/mapchat
                                         "AddItmeTokafraServiceMapList",  // windows/mapchat (world map)
                                         "add_cashshop_banner",           // windows/shop
                                         "AddEntryQueue",                 // windows/social
                                         "SetAnimatedEmitterInfo"));      // effects/manager

TEST(RegisteredWindows, TheStandInWindowsAreRegisteredByTheirIds) {
  // The ids are constants of the headers: reading them links nothing of the windows' files.
  for (int id : {UICashShopWnd::kWindowId, UIRiveroBoxWnd::kWindowId, UIRiveroUpgradeBoxWnd::kWindowId}) {
    EXPECT_TRUE(IsWindowIdRegistered(id)) << id;
  }
}

}  // namespace
