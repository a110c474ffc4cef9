#pragma once
// The saved window layout: one rectangle record per window kind, with the few window states that
// survive a restart (folded heights, tabs, radio choices, shown flags). The window manager keeps the
// whole set for the process, reads it from the registry at start-up and writes it back at exit
// (uiwindowmgr_layout.cpp); a window created by id is handed its record with message 34, keeps the
// pointer and writes its place back into it. Each window class checks the record against its rule
// (CheckRectRule) and falls back to its default, so a damaged or off-screen record never places a
// window off the screen.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct UIRectInfo {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t orgHeight = 0;  // unfolded height
  int32_t curTab = 0;
  int32_t curRadio1 = 0;
  int32_t curRadio2 = 0;
  int32_t curRadio3 = 0;
  int32_t show = 0;
  int32_t isShow = 0;  // a one-byte flag kept in the low byte
  int32_t subWnd = 0;
  int32_t findWnd = 0;
  int32_t radio = 0;
  int32_t sizeMode = 0;
  int32_t isScreen = 0;  // the navigation window's full size
  int32_t showQuest = 0;
  int32_t showNpc = 0;
  int32_t showMember = 0;
  int32_t questDisplay = 0;
  int32_t value = 0;  // a setting that is one value (M_CHATWNDHEIGHT ...)

  // The navigation windows' rule: at least 338 high, 272 wide at full size else 228, on the screen.
  static void ClampMinHeight(UIRectInfo& record, int screenWidth, int screenHeight);
  // The skill tree's rule: at least 280 x 120 and wholly on the screen.
  static bool IsValidMinSize3(const UIRectInfo& record, int screenWidth, int screenHeight);
  // The skill tree's default place: (360, 200), 280 x 240.
  static void SetDefault280x240(UIRectInfo& record);
};

// The records by name: the registry prefix of their values ("ITEMWNDINFO"), or for records that
// are never stored their role ("GUILD", "CASH", "EMOTION", "EMOTIONLIST", "CLAN", "HOMUNSKILL",
// "MERSKILL", "MACROREPORTER"). Addresses stay valid while the set lives.
class UIRectInfoSet {
 public:
  UIRectInfoSet();
  // The record of a name (made on first use, at its start values).
  UIRectInfo& Get(const std::string& name);
  UIRectInfo* Find(const std::string& name);
  // Back to the start values (a fresh process).
  void Reset();
  // The defaults of every record for a screen of that size.
  void ApplyDefaults(int screenWidth, int screenHeight);
  // One record back to its default.
  void ApplyDefault(const std::string& name, int screenWidth, int screenHeight);
  // Places a program ships for a first start over the defaults: lines "NAME.X 700" of the saved
  // value names, '#' starting a comment. A name that is not a saved value, or a number that does
  // not read, is skipped with a line on standard error; a record the lines would move off the screen
  // keeps its default. The number of values taken.
  int ApplyPlaces(std::string_view text, int screenWidth, int screenHeight);

  // The registry: read under the key (false when it cannot be opened: nothing read) and written
  // (false when it cannot be made: nothing written), in the values' fixed order.
  bool Load(const std::string& keyPath, int screenWidth, int screenHeight);
  bool Save(const std::string& keyPath);

  const std::map<std::string, UIRectInfo>& Records() const { return m_records; }

 private:
  // The records every set holds, at their cleared values.
  void MakeStartRecords();
  void SetStartValues();
  std::map<std::string, UIRectInfo> m_records;
};

// The storage sub-window records and their count.
inline constexpr int kItemStoreSubWindows = 8;
std::string ItemStoreSubRecordName(int n);

// A window class's check of the record it is given: true when the record passes; otherwise the
// record takes the class's default and the answer is false. The variant picks between forms of
// one class: the equipment window's expanded form (1), the buying-store forms of the merchant
// windows (1), the storage sub-window index, the second sub-chat window (1). A class without a
// rule answers true and leaves the record alone.
bool CheckRectRule(const std::string& windowClass, UIRectInfo& record, int screenWidth, int screenHeight,
                   int variant = 0);
