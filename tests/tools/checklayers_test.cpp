// scripts/check-layers.sh on a copy of src/: it passes on the tree as it is and fails, naming the
// line, once an include points the wrong way.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class CheckLayers : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(KES_SOURCE_DIR) / "src", dir.File("src"), fs::copy_options::recursive);
  }

  // Runs the check on the copy; its exit code, with standard error in errors.
  int Run() {
    kestest::ChildProcess check;
    EXPECT_TRUE(check.Start({std::string(KES_SOURCE_DIR) + "/scripts/check-layers.sh", dir.Path()}, dir.Path(), {}));
    int exitCode = -1;
    EXPECT_TRUE(check.Wait(60000, exitCode));
    errors = check.Stderr();
    return exitCode;
  }

  // Appends an include line to a file of the copy.
  void Plant(const std::string& file, const std::string& include) {
    std::ofstream out(dir.File("src/" + file), std::ios::app);
    out << "#include \"" << include << "\"\n";
  }

  kestest::TempDir dir;
  std::string errors;
};

TEST_F(CheckLayers, PassesOnTheTree) { EXPECT_EQ(Run(), 0) << errors; }

struct WrongWay {
  const char* file;
  const char* include;
};

class CheckLayersWrongWay : public CheckLayers, public testing::WithParamInterface<WrongWay> {};

TEST_P(CheckLayersWrongWay, FailsAndNamesTheLine) {
  Plant(GetParam().file, GetParam().include);
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(errors.find(std::string("src/") + GetParam().file), std::string::npos) << errors;
  EXPECT_NE(errors.find(GetParam().include), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Includes, CheckLayersWrongWay,
    testing::Values(WrongWay{"core/shell/mode.cpp", "ui/uiwindowmgr.h"},   // engine -> game
                    WrongWay{"resources/res.cpp", "app/wiring.h"},         // engine -> app
                    WrongWay{"modes/game/gamemode.cpp", "app/winmain.h"},  // game -> app
                    WrongWay{"platform/clock.cpp", "core/lebytes.h"},      // platform -> core
                    // the engine's own order: core under the renderer and the connection
                    WrongWay{"core/shell/mode.cpp", "3dlib/renderer.h"},
                    WrongWay{"core/schedule/timescheduler.cpp", "network/connection.h"},
                    WrongWay{"resources/sprres.cpp", "network/connection.h"},
                    WrongWay{"3dlib/renderer.cpp", "network/packetids.h"},
                    WrongWay{"network/connection.cpp", "3dlib/graphicsdevice.h"},
                    WrongWay{"network/replaymgr.cpp", "resources/resourcecache.h"},
                    WrongWay{"ui/uiwindow.cpp", "windows/shop/cashshopwnd.h"},  // framework -> feature
                    WrongWay{"ui/controls/uibutton.cpp", "modes/game/gamemode.h"},
                    WrongWay{"data/mapinfomgr.cpp", "ui/uiwindow.h"},                   // data -> framework
                    WrongWay{"data/itemrecord.cpp", "context/clientcontext.h"},         // data -> context
                    WrongWay{"context/clientcontext.cpp", "ui/uiwindowmgr.h"},          // context -> framework
                    WrongWay{"windows/shop/cashshopwnd.cpp", "modes/game/gamemode.h"},  // feature order
                    WrongWay{"world/world.cpp", "windows/shop/cashshopwnd.h"},
                    // the two modes: what both need lives below them
                    WrongWay{"modes/login/loginmode.cpp", "modes/game/gamemode.h"},
                    WrongWay{"modes/game/packets/petinfo.cpp", "modes/login/loginmode.h"}),
    [](const testing::TestParamInfo<WrongWay>& info) {
      std::string name = std::string(info.param.file) + "_" + info.param.include;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST_F(CheckLayers, AFolderMissingFromTheMapFails) {
  fs::create_directories(dir.File("src/unmapped"));
  std::ofstream(dir.File("src/unmapped/thing.cpp")) << "int thing;\n";
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(errors.find("src/unmapped/thing.cpp"), std::string::npos) << errors;
}

// Down the game's layers, and within the group of the world, the actors and the effects.
TEST_F(CheckLayers, GameFoldersIncludeTheLayersBelowThem) {
  Plant("context/clientcontext.cpp", "data/msgstringtable.h");
  Plant("ui/controls/uibutton.cpp", "context/clientcontext.h");
  Plant("windows/shop/cashshopwnd.cpp", "ui/controls/uibutton.h");
  Plant("modes/game/gamemode.cpp", "navigation/navimgr.h");
  Plant("navigation/navimgr.cpp", "windows/shop/cashshopwnd.h");
  Plant("world/world.cpp", "actors/gameactor.h");
  Plant("actors/newactor.cpp", "effects/manager/effectmgr.h");
  Plant("effects/manager/effectmgr.cpp", "world/world.h");
  EXPECT_EQ(Run(), 0) << errors;
}

}  // namespace
