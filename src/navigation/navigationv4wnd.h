#pragma once
// The navigation window (window 203): the player types a name, filters the results by kind, picks
// a result, asks for a route to it, follows it over the map, shares a map position as a chat link
// and loads saved route files. Almost all of its state lives in the navigation manager, so that the
// window can close and open again on the same page, results and selections.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIBitmapEditCtrl;
class UICheckBox;
class UIComboBox_BmpWnd;
class UIListBox_NaviSearch;
class UIStaticText;
struct UIRectInfo;

class UINavigationV4Wnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNavigationV4;
  static constexpr int kNormalWidth = 272;
  static constexpr int kNormalHeight = 338;
  static constexpr int kSimpleWidth = 134;
  static constexpr int kSimpleHeight = 61;
  // The commands and control ids.
  static constexpr int32_t kCmdMarkerStyle = 172;
  static constexpr int32_t kCmdRouteFilesLoaded = 173;
  static constexpr int32_t kCmdRouteFiles = 174;
  static constexpr int32_t kCmdNormalMode = 183;
  static constexpr int32_t kCmdClose = 184;
  static constexpr int32_t kCmdSimpleMode = 185;
  static constexpr int32_t kCmdService = 196;
  static constexpr int32_t kCmdPage = 267;
  static constexpr int32_t kCmdSearch = 304;
  static constexpr int32_t kGroupListId = 319;
  static constexpr int32_t kCmdHelp = 326;
  static constexpr int32_t kCmdShare = 337;
  static constexpr int32_t kCmdGuide = 413;
  static constexpr int32_t kEntryListId = 424;
  static constexpr int32_t kCmdRouteList = 425;
  static constexpr int32_t kCmdAirplane = 482;
  static constexpr int32_t kSearchEditId = 499;
  // The messages of its own: the marker style picked in window 306.
  static constexpr int kMsgMarkerStyle = 40;
  // Pages.
  static constexpr int32_t kPageSearch = 0;
  static constexpr int32_t kPageRoute = 1;
  static constexpr int32_t kPageMapPick = 2;
  // The map view: 266 pixels at (3, 46); a pick scales 265 pixels to the map.
  static constexpr int kMapViewX = 3;
  static constexpr int kMapViewY = 46;
  static constexpr int kMapViewSize = 266;
  static constexpr int kPickSpan = 265;
  static constexpr uint32_t kHintMs = 5000;
  // The window's alpha: normal, simple, and a click in simple mode.
  static constexpr uint32_t kAlphaNormal = 255;
  static constexpr uint32_t kAlphaSimple = 170;
  static constexpr uint32_t kAlphaClicked = 153;
  // Row texts are cut to this many bytes, on a whole character.
  static constexpr size_t kRowBytes = 49;
  // The route-file drop-down: rows of 16, at most 160 high, 160 wide.
  static constexpr int kFileRowHeight = 16;
  static constexpr int kFileListMax = 160;
  static constexpr int kFileListWidth = 160;
  // Route files: lines of up to 1024 bytes, at most 1 MB read.
  static constexpr size_t kRouteLineBytes = 1024;
  static constexpr size_t kRouteFileBytes = 1u << 20;

  ~UINavigationV4Wnd() override;
  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Whether a press of the navigation button (message 6 with command 185) applies now.
  bool CanPressNavigationButton() const { return m_routeShown != 0; }
  int32_t m_routeShown = 0;

  // The world map's asks: a result group chosen there, an entry of the group.
  void ShowResultGroup(int32_t group);
  void SelectResult(int32_t index);

  // The cell a click at a window point picks on a map of that size; false outside the map or for
  // a map without size.
  static bool PickCell(int x, int y, int32_t width, int32_t height, int32_t& cellX, int32_t& cellY);
  // "<NAVIL>" + map + base-62 x and y + "</NAVIL>" (a negative coordinate is 1000).
  static std::string NaviLinkText(const std::string& map, int32_t x, int32_t y);
  // The link put into the chat input (opened when closed) or the focused control.
  static void InsertNaviLink(const std::string& map, int32_t x, int32_t y);
  // A text cut to at most that many bytes, ending on a whole character.
  static std::string CutWhole(const std::string& text, size_t bytes);
  // The route-file names of the folder: the "*.txt" files directly in it whose names stay inside it.
  static std::vector<std::string> ListRouteFiles(const std::string& folder);
  // Reads a route file into the navigation's target list; false when it could not be read.
  static bool ReadRouteFile(const std::string& path);
  // The tokens of one route-file line.
  static std::vector<std::string> SplitRouteLine(const std::string& line);

  // The layout of the mode and page; with refresh the lists, the preview and the route texts too.
  void Relayout(bool refresh = true);
  void RefreshGroupList();
  void RefreshEntryList(int32_t group);
  void SetMarkerStyle(int32_t style);
  void LoadRouteFile(int32_t index);

  // Children (owned by the window tree).
  UIListBox_NaviSearch* GetGroupList() const { return m_groupList; }
  UIListBox_NaviSearch* GetEntryList() const { return m_entryList; }
  UICheckBox* GetMinimizeCheck() const { return m_minimizeCheck; }
  UIBitmapEditCtrl* GetSearchEdit() const { return m_searchEdit; }
  UIStaticText* GetResultCount() const { return m_resultCount; }
  const std::vector<std::string>& GetRouteFileNames() const { return m_routeFiles; }
  uint32_t GetHintUntil() const { return m_hintUntil; }

 private:
  void HandleCommand(int32_t command, intptr_t value, intptr_t a3, intptr_t a4);
  void OnClose();
  void OnPageToggle();
  void OnSearch();
  void OnGroupRow(intptr_t value);
  void OnEntryRow(intptr_t value);
  void OnGuide();
  void OnShare();
  void OnRouteFiles();
  void OnRouteList();
  void OnAirplane();
  void SelectEntryRow(int32_t row);
  void OnKindFilter(int32_t kind);
  void OnSetUp(UIRectInfo* record);
  void LayoutSearch(bool shown);
  void ReleaseHiddenSearchKeys();
  void LayoutCommon();
  void ActivateCurrentLeg();
  void ToggleWindow(int id);
  std::string GroupTitle(int32_t index) const;
  std::string EntryText(int32_t index) const;

  // The drawing (navigationv4wnd_draw.cpp).
  void DrawSimple();
  void DrawRouteView();
  void DrawMapPick();
  void DrawSearchView();
  void DrawMapImage(int x, int y, int size);
  void DrawPreview();
  // An NPC drawn as a character from its nine looks, or as its plain sprite without a job.
  void DrawNpcPreview(int x, int y, int width, int height, CBitmapRes* background);

  UIBitmapButton* m_closeButton = nullptr;
  UIBitmapButton* m_minimizeButton = nullptr;
  UIBitmapButton* m_simpleClose = nullptr;
  UIBitmapButton* m_restore = nullptr;
  UIBitmapButton* m_help = nullptr;
  UIBitmapButton* m_markerButton = nullptr;
  UIBitmapButton* m_fileButton = nullptr;
  UIBitmapButton* m_pageButton = nullptr;
  UICheckBox* m_minimizeCheck = nullptr;
  UIBitmapButton* m_routeListButton = nullptr;
  UIComboBox_BmpWnd* m_kindFilter = nullptr;
  UIBitmapEditCtrl* m_searchEdit = nullptr;
  UIBitmapButton* m_searchButton = nullptr;
  UIStaticText* m_resultCount = nullptr;
  UIListBox_NaviSearch* m_groupList = nullptr;
  UIListBox_NaviSearch* m_entryList = nullptr;
  UICheckBox* m_serviceCheck = nullptr;
  UIBitmapButton* m_shareButton = nullptr;
  UIBitmapButton* m_guideButton = nullptr;
  UIBitmapButton* m_airplaneButton = nullptr;

  std::vector<std::string> m_routeFiles;
  UIRectInfo* m_record = nullptr;
  uint32_t m_hintUntil = 0;
  bool m_editFocused = false;
};
