#include "windows/shop/signboardmgr.h"

#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "core/lua/luabridge.h"
#include "core/text/textutil.h"
#include "ui/uiwindows.h"
#include "windows/shop/signboard.h"
#include "world/world.h"

namespace {

constexpr const char* kSignBoardTable = "SignBoardList";
// The script gives the height from the ground; the boards stand this much lower.
constexpr int32_t kHeightBase = 3;

// One entry of the script table; the texts are copied at once (a later call may move them). A
// failed call leaves the fields as they were.
struct ScriptRow {
  const char* map = nullptr;
  const char* image = nullptr;
  const char* text = nullptr;
  const char* colour = nullptr;
  int32_t x = 0, y = 0, height = 0, kind = 0;
};

void ReadRow(CLuaBridge* bridge, int32_t index, ScriptRow& row) {
  row.map = row.image = row.text = row.colour = nullptr;
  CallLuaFunction(bridge, "GetSignBoardListTable", "d>sddddsss", index, &row.map, &row.x, &row.y, &row.height,
                  &row.kind, &row.image, &row.text, &row.colour);
}

std::string TextOr(const char* text, const std::string& fallback) { return text ? std::string(text) : fallback; }

}  // namespace

void CSignBoardMgr::Reload() {
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  ReadList(context ? luaBridge : nullptr);
}

void CSignBoardMgr::ReadList(CLuaBridge* bridge) {
  if (!bridge) return;
  ScriptRow row;
  ReadRow(bridge, 1, row);
  const std::string defaultImage = TextOr(row.image, "");
  const std::string defaultText = TextOr(row.text, "");
  const std::string defaultColour = TextOr(row.colour, "");
  int32_t count = 0;
  CallLuaFunction(bridge, "GetTableSizeForC", "s>d", kSignBoardTable, &count);
  for (int32_t i = 2; i <= count; ++i) {
    ReadRow(bridge, i, row);
    SignBoardEntry entry;
    entry.mapName = TextOr(row.map, "");
    entry.x = row.x;
    entry.y = row.y;
    entry.height = row.height - kHeightBase;
    entry.kind =
        row.kind == SignBoardEntry::kSprite || row.kind == SignBoardEntry::kText ? row.kind : SignBoardEntry::kPicture;
    entry.image = TextOr(row.image, defaultImage);
    if (entry.kind == SignBoardEntry::kText) {
      entry.text = TextOr(row.text, defaultText);
      entry.colour = TextOr(row.colour, defaultColour);
    } else {
      entry.text = TextOr(row.text, "");
      entry.colour = TextOr(row.colour, "");
    }
    m_entries.push_back(std::move(entry));
  }
}

bool IsSignBoardMap(const std::string& entryMap, const std::string& sceneName) {
  std::string scene = sceneName.substr(0, sceneName.find(".rsw"));
  std::string map = entryMap;
  StrToLowerMbcs(scene);
  StrToLowerMbcs(map);
  return map == scene;
}

int CSignBoardMgr::BuildForMap(const std::string& sceneName, CWorld& world, const CellPlace& place) const {
  if (sceneName.empty()) return 0;
  int built = 0;
  for (const SignBoardEntry& entry : m_entries) {
    if (!IsSignBoardMap(entry.mapName, sceneName)) continue;
    CVec3 position{};
    if (!place || !place(entry.x, entry.y, position)) continue;
    position.y -= static_cast<float>(entry.height);
    CRenderObject* board = MakeSignBoard(entry, position);
    if (!board) continue;
    world.m_objectList.push_back(board);
    ++built;
  }
  return built;
}
