#pragma once
// The separate mini map (window 273): the current map as a 512 x 512 picture, darkened, with the
// player's head, a boss, party and guild members, warps, the town's facilities and the quest
// characters on it. Facility and quest marks are buttons that start navigation to their cell; three
// check boxes at the foot show or hide the quest, facility and member marks. The game mode feeds
// the moving marks through messages 464 to 469 whenever they change.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/dirtyboxes.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/content/memofile.h"

class CBitmapRes;
class UIBitmapButton;
class UICheckBox;
class UIHeadsprButton;
struct UIRectInfo;

// The cell-to-pixel transform of a map of width x height cells on the 512-pixel picture. A map of
// no cells has no transform: every mark stays off the window.
struct MiniMapTransform {
  static constexpr float kPicture = 512.0f;
  static constexpr float kLeft = 2.0f;
  static constexpr float kBase = 531.0f;
  bool valid = false;
  float scale = 0.0f;
  float xOffset = kLeft;
  float yBase = kBase;
  static MiniMapTransform Of(int32_t width, int32_t height);
  // The top-left of a mark of half-size d over the cell; (-100, -100) without a transform.
  void Place(int32_t cellX, int32_t cellY, int half, int& x, int& y) const;
};

class UIMiniMapWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMiniMap;
  static constexpr int32_t kCmdFacilityBox = 177;
  static constexpr int32_t kCmdQuestBox = 344;
  static constexpr int32_t kCmdMemberBox = 356;
  static constexpr int32_t kCmdHead = 183;
  static constexpr int32_t kCmdBoss = 188;
  static constexpr int32_t kCmdMemo = 339;
  static constexpr int32_t kFacilityBase = 1000;
  static constexpr int32_t kFacilityLast = 1999;
  static constexpr int32_t kQuestBase = 2001;
  static constexpr int32_t kMemoBase = 546;
  static constexpr int kMemoButtons = 20;
  static constexpr int kMemoHalf = 6;
  static constexpr int kLists = 3;
  static constexpr int kWarpList = 2;
  // More points than this in a list are refused (logged): the game never has that many members.
  static constexpr int32_t kMostPoints = 1024;
  static constexpr int kParked = -100;  // the place of a control not shown, outside the window
  // The navigation values of a click on a mark.
  static constexpr int32_t kNaviKind = 0, kNaviOptions = 5, kNaviFlag = 1, kNaviLink = 1002;

  struct Point {
    int x = kParked;
    int y = kParked;
    bool operator==(const Point&) const = default;
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  bool Render(bool force) override;
  void Invalidate() override;
  void OnInvalidateTree() override;
  void OnLButtonDown(int x, int y) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const MiniMapTransform& Transform() const { return m_transform; }
  const std::vector<Point>& Points(int list) const { return m_points[list]; }
  const std::map<int32_t, UIBitmapButton*>& FacilityButtons() const { return m_facilities; }
  const std::map<int32_t, UIBitmapButton*>& QuestButtons() const { return m_quests; }
  UICheckBox* QuestBox() const { return m_questBox; }
  UICheckBox* FacilityBox() const { return m_facilityBox; }
  UICheckBox* MemberBox() const { return m_memberBox; }
  UIBitmapButton* BossButton() const { return m_boss; }
  UIWindow* HeadButton() const;
  // The map's memo file read into the 20 point buttons: the number of points made.
  int32_t LoadMemoFile();
  // The shown points and the lines not read, written back whole: false when it cannot be written.
  bool SaveMemoFile();
  // The current map's name.
  std::string MapName() const;
  bool MemoArmed() const { return m_memoArmed; }
  UIBitmapButton* MemoButton(int i) const { return m_memoButtons[static_cast<size_t>(i)]; }
  const MemoFileContents& Memos() const { return m_memos; }
  // How often the map picture was darkened (once per map).
  int32_t DarkenedPictures() const { return m_darkenings; }

  // "display name ( map ) x y": the player's cell as the last message 464 gave it.
  std::string TitleText() const;

 private:
  int64_t HandleOtherMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
  void MoveMemberMark(int list, size_t index, const Point& point);
  void SetHeadSprite(UIHeadsprButton& head);
  void AddTownMarks();
  void AddQuestMark(int32_t icon1, int32_t icon2, int32_t cellX, int32_t cellY);
  void RemoveQuestMarks();
  void ShowButtons(const std::map<int32_t, UIBitmapButton*>& buttons, bool shown);
  void StartNavigation(int32_t cellX, int32_t cellY);
  void MoveMark(UIWindow* mark, int32_t cellX, int32_t cellY, int half);
  void TakeRecord(UIRectInfo* record);
  void DarkenMapPicture();
  void DrawMapPicture();
  // All the parts to redraw lie in the title band or over the picture's square (clear of the
  // button bar).
  bool PartsInPicture();
  // Marks that move redraw the boxes they left and entered, and the title its band, alone; any
  // other change redraws the whole window.
  void InvalidatePart(const RECT& box);
  // The box a list's mark covers at (x, y).
  RECT MarkBox(int list, int x, int y);
  void InvalidateTitle();
  // How far the title band is drawn again: past the caption shown and the one to show.
  int TitleReach() const;
  void ArmMemo(bool armed);
  void DeleteMemo(int index);

  UIRectInfo* m_record = nullptr;
  MiniMapTransform m_transform;
  UICheckBox* m_questBox = nullptr;
  UICheckBox* m_facilityBox = nullptr;
  UICheckBox* m_memberBox = nullptr;
  UIWindow* m_head = nullptr;
  std::pair<int32_t, int32_t> m_playerCell{0, 0};
  bool m_playerCellKnown = false;
  UIBitmapButton* m_boss = nullptr;
  std::map<int32_t, UIBitmapButton*> m_facilities;
  std::map<int32_t, UIBitmapButton*> m_quests;
  std::map<int32_t, std::pair<int32_t, int32_t>> m_questCells;
  std::vector<Point> m_points[kLists];
  std::array<UIBitmapButton*, kMemoButtons> m_memoButtons{};
  MemoFileContents m_memos;
  bool m_memoArmed = false;
  // The darkened copy of the map picture, made once per map name.
  std::string m_darkenedMap;
  std::vector<uint32_t> m_darkened;
  int32_t m_darkenedWidth = 0;
  int32_t m_darkenedHeight = 0;
  int32_t m_darkenings = 0;
  // The boxes to redraw, each alone (a title and a mark far below it are not one box), drawn in
  // one pass under a clip of all of them.
  DirtyBoxes m_parts;
  bool m_wholeRedraw = true;
  bool m_partPass = false;   // the draw under way is the parts'
  bool m_partTitle = false;  // and one of them is the title band
  int m_titleRight = 0;      // the x past the caption last drawn (0: none yet)
  bool m_partsInPicture = false;  // and all of them lie in the picture's square
  int m_buttonBarHeight = -1;     // the button bar's rows (-1: not read yet)
  std::string m_nextTitle;        // the caption to draw, and the x past it
  int m_nextTitleRight = 0;
  // The size of each list's mark picture, read once: every move redraws the box of one.
  std::array<std::pair<int, int>, kLists> m_markSizes{};
  bool m_markSizesKnown = false;
};
