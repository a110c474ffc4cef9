#pragma once
// The world map (window 140): the shown world's picture over the whole screen with its fields and
// maps, where the party stands, the navigation's route and results, the map under the mouse with
// its preview, the teleport service's destinations and the airship routes of the hovered map. A
// click or the search field gives the navigation a target; a dungeon's click lists its floors.
//
// The window's surface carries texts, box outlines and the title bar; the picture, marks, icons,
// arrows and the airships are screen quads queued under it each frame (RenderQuadLayer), the
// surface cleared to the colour key where they must show.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "3dlib/screenquads.h"
#include "data/worldviewdata.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/mapchat/worldmaproutes.h"

class CTexture;
class UIBitmapButton;
class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;

// The map under the mouse, with its field's rectangle and id.
struct WorldMapHover {
  int32_t world = 0;
  int32_t fieldId = 0;
  WorldViewRect fieldRect;
  std::string mapName;
  WorldViewRect mapRect;
  const CWorldViewMap* map = nullptr;
};

// A box last drawn on the surface: the names box as x, y, width, height; the preview box as left,
// top, right, bottom.
struct WorldMapBox {
  int32_t a = 0, b = 0, c = 0, d = 0;
};

class UIKsMapWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdKsMap;
  static constexpr int32_t kInfoCheckId = 175;
  static constexpr int32_t kListButtonId = 183;
  static constexpr int32_t kSearchButtonId = 304;
  static constexpr int kComboHeight = 18;
  static constexpr int kPreviewSize = 130;
  static constexpr int kFloorRowHeight = 16;
  static constexpr int kFloorListMaxHeight = 160;
  static constexpr uint32_t kOwnNameColour = 0x8080F0;
  static constexpr uint32_t kNameColour = 0xFFFFFF;
  static constexpr uint32_t kCurrentMapBoxColour = 0x23AEE8;
  static constexpr uint32_t kPartyMapBoxColour = 0x7EE2F7;

  UIKsMapWnd();
  ~UIKsMapWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // One marker per map on which shown party members (or, without a party, the player) stand.
  void RebuildPartyMarkers();
  void ClearPartyMarkers();
  // The marker's world, rectangle and value from the first world holding its map; false for a map
  // no world holds.
  static bool LocateMark(CWorldViewMark& mark);
  void UpdateHoveredMap(int x, int y);
  // The world map's own search bar, shown whenever the full navigation window is not.
  void LayoutSearchBar();
  // The quads under the surface, once a frame while the map is drawn.
  void RenderQuadLayer();
  // Texture names are whole (the interface folder included).
  void DrawRouteArrow(ScreenPoint a, ScreenPoint b, const WorldViewRect& ra, const WorldViewRect& rb, float bodyWidth,
                      const std::string& bodyTexture, float headSize, const std::string& headTexture, float progress,
                      uint32_t colour);
  void DrawAirship(ScreenPoint a, ScreenPoint b, float dashLength, float dashWidth, const std::string& trailTexture,
                   float iconSize, const std::string& iconTexture, float fraction, uint32_t iconColour, float offset);
  void DrawServiceNpc(int x, int y);
  void DrawDestinationMarker(const RouteLeg& leg, bool skipHovered);
  // A texture by its whole name, fetched from the texture cache once a frame: the layer asks for
  // the same few names many times a frame, and the name's string object stays put during it.
  CTexture* FrameTexture(const std::string& name, uint8_t colorKey, uint8_t fullResolution);
  void DrawHighlightChain();
  void DrawPartyFaces();
  void DrawDungeonMarkers();

  // A map name as the navigation takes it: without its last four characters (".rsw"), whole when
  // it has four or fewer.
  static std::string TargetNameOf(const std::string& mapName);
  static std::string CurrentMapName();

  const std::vector<CWorldViewMark>& GetPartyMarkers() const { return m_partyMarkers; }
  const CWorldViewMark* GetHoveredMarker() const { return m_hoveredMarker; }
  const std::optional<WorldMapHover>& GetHoveredMap() const { return m_hoveredMap; }
  const std::optional<WorldMapBox>& GetNamesBox() const { return m_namesBox; }
  const std::optional<WorldMapBox>& GetPreviewBox() const { return m_previewBox; }
  CTexture* GetPreviewTexture() const { return m_previewTexture; }
  const std::vector<std::string>& GetFloorCaptions() const { return m_floorCaptions; }
  int32_t GetFloorListField() const { return m_floorListField; }
  uint8_t GetShowInfo() const { return m_showInfo; }
  UIBitmapButton* GetSearchButton() const { return m_searchButton; }
  UIBitmapButton* GetListButton() const { return m_listButton; }
  UIEditCtrl* GetSearchField() const { return m_searchField; }
  UIComboBoxDefWnd* GetWorldChooser() const { return m_worldChooser; }

  CKafraMoveMapServiceInfo m_kafraInfo;
  CFlyingShipRouteInfo m_routeA;
  CFlyingShipRouteInfo m_routeB;
  uint32_t m_lastFrameTime = 0;
  uint8_t m_firstFrame = 1;
  WorldViewRect m_serviceSpriteRect;

 private:
  const CWorldViewWorld* ShownWorld() const;
  void PickTarget(const std::string& mapName, bool toldNavigation);
  void PickFloor(int32_t row);
  void OpenFloorList(int x, int y);
  void DrawRegionLabels(const CWorldViewWorld& world);
  void DrawPartyMarkerBoxes();
  void DrawMapInfo(const CWorldViewWorld& world);
  void DrawPartyNames();
  void DrawMapPreview();
  void TraceShownMarkers();

  std::vector<CWorldViewMark> m_partyMarkers;
  const CWorldViewMark* m_hoveredMarker = nullptr;
  std::optional<WorldMapHover> m_hoveredMap;
  std::optional<WorldMapBox> m_namesBox;
  std::optional<WorldMapBox> m_previewBox;
  CTexture* m_previewTexture = nullptr;
  uint8_t m_showInfo = 0;
  int32_t m_lastMouseX = -1;
  int32_t m_lastMouseY = -1;
  int32_t m_comboHeight = kComboHeight;
  UIComboBoxDefWnd* m_worldChooser = nullptr;
  UICheckBox* m_infoCheck = nullptr;
  std::vector<std::string> m_floorCaptions;
  int32_t m_floorListField = 0;
  UIBitmapButton* m_searchButton = nullptr;
  UIBitmapButton* m_listButton = nullptr;
  UIEditCtrl* m_searchField = nullptr;
  int32_t m_tracedWorld = -1;
  struct FrameTextureEntry {
    const std::string* name;
    uint8_t colorKey;
    uint8_t fullResolution;
    CTexture* texture;
  };
  std::vector<FrameTextureEntry> m_frameTextures;  // emptied at the start of each layer frame
  std::set<std::string> m_surfaceMarkers;          // destination boxes on the surface since it was last drawn
};
