#pragma once
// What the client shows about a map beyond the map itself: its display name, and for maps that
// announce themselves on entry, the two lines of the map-name banner and the picture behind them.
// Filled at start-up from the rows of "mapNameTable.txt" and the script "system\mapInfo_true.lub";
// the client context creates and destroys it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/syslib/singleton.h"

class CDCBitmap;
class CTexture;
struct lua_State;

struct MapInfo {
  std::string displayName;
  bool showName = false;       // the banner shows on entering the map
  std::string signName1;       // the banner's first, smaller line
  std::string signName2;       // its second, larger line
  std::string backgroundName;  // the base name of the banner's picture
};

// The banner on screen: the picture from the texture cache (not owned) and its two lines drawn
// into a bitmap of the screen's width.
struct MapNameBanner {
  MapNameBanner();
  ~MapNameBanner();
  CTexture* picture = nullptr;
  std::unique_ptr<CDCBitmap> textBitmap;
  uint16_t width = 0;
  uint16_t height = 0;
  uint32_t startTime = 0;
};

// Where the banner's parts go for a screen and a picture size. The banner is a fifth of the
// screen high; the picture keeps its aspect, the lines scale with it.
struct MapNameBannerLayout {
  bool valid = false;  // false for a picture without height
  uint16_t width = 0;
  uint16_t height = 0;
  double scale = 0.0;  // banner height over picture height
  int32_t smallFontSize = 0, smallLineY = 0;
  int32_t largeFontSize = 0, largeLineY = 0;
  int32_t pictureWidth = 0, pictureX = 0;
  int32_t top = 0;  // of the picture and the lines
};
MapNameBannerLayout ComputeMapNameBannerLayout(uint16_t screenWidth, int32_t screenHeight, uint32_t pictureWidth,
                                               uint32_t pictureHeight);

class CMapInfoMgr : public CSingleton<CMapInfoMgr> {
 public:
  static constexpr const char* kScriptName = "system\\mapInfo_true.lub";
  static constexpr uint32_t kBannerHoldMs = 5000;
  static constexpr uint32_t kBannerEndMs = 5255;

  CMapInfoMgr();
  virtual ~CMapInfoMgr();

  // Runs the script; its failure is shown in a box captioned "CMapInfoMgr" (what it stored before
  // failing stays).
  bool Load();
  // One row of "mapNameTable.txt".
  void StoreMapNameEntry(const std::string& mapName, const std::string& displayName, bool showName = false);
  // The entry of the map; an instanced copy finds its base map's. Null when none.
  MapInfo* Find(const std::string& mapName);
  // The display name of the map, or the text of message 187 (empty before Load).
  const std::string& GetDisplayName(const std::string& mapName);
  // Puts up the banner of a map that announces itself.
  void ShowMapName(const std::string& mapName);
  // Draws the banner, once a frame after the windows; removes it when its time is over.
  void DrawMapName();

  const MapNameBanner* GetBanner() const { return m_banner.get(); }
  const std::map<std::string, MapInfo>& GetMaps() const { return m_maps; }
  const std::string& GetDefaultText() const { return m_defaultText; }

 private:
  static int AddMapDisplayName(lua_State* state);
  static int AddMapSignName(lua_State* state);
  static int AddMapBackgroundBmp(lua_State* state);

  uint8_t m_created = 0;
  std::map<std::string, MapInfo> m_maps;
  std::string m_defaultText;
  std::unique_ptr<MapNameBanner> m_banner;
};

inline CMapInfoMgr* InstanceCMapInfoMgr() { return CMapInfoMgr::GetInstance(); }
