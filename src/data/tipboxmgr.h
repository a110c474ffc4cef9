#pragma once
// The help tips of the tip box, defined by the script "System/tipbox.lua" (or its compiled form
// "System/tipbox.lub"): each tip has a title, a picture (a bitmap of the interface folder or a
// sprite), pages of text and marks drawn over the picture. The tip box shows the current tip: a
// copy of one record with its picture laid out, and the page it is on.
//
// The script adds its tips through the globals AddTip, AddPage, AddImgcoord and AddPageEx (each
// answers true and "good", or false and the bad argument's text) and its main answers for the
// whole. The tip files (the tips of the day and the guild tips) are kept here too, read on first
// use.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"
#include "data/tipfiles.h"

struct lua_State;

// A mark over a tip's picture: kind 6 is a path of points from (x1, y1) toward (x2, y2) in `value`
// steps; the other kinds an icon moving from (x1, y1) to (x2, y2) over `value` seconds, blinking
// while the parameter is set.
struct TipMark {
  static constexpr int32_t kKindPath = 6;
  int32_t kind = 0;
  int32_t parameter = 0;
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
  float value = 0;
};

struct TipRecord {
  std::string title;
  bool listed = false;  // in title searches and among the random tips
  std::string image;    // a sprite name or an interface bitmap path, without extension; empty: none
  std::vector<std::string> pages;
  int32_t imageCell = 0;   // 1-based cell of a 3-column grid
  int32_t imageScale = 0;  // percent
  std::vector<TipMark> marks;
};

// Where the current tip's picture stands in the tip box.
struct TipImageLayout {
  static constexpr int32_t kKindBitmap = 0;
  static constexpr int32_t kKindSprite = 1;
  static constexpr int32_t kKindNone = 2;
  int32_t kind = kKindNone;
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  int32_t clipLeft = 0;
  int32_t clipTop = 0;
  float scale = 0;
  std::string name;  // the bitmap's name with ".bmp", or "sprite\" + the sprite's name
};

class CTipBoxMgr : public CSingleton<CTipBoxMgr> {
 public:
  static constexpr const char* kSourceName = "System/tipbox.lua";
  static constexpr const char* kCompiledName = "System/tipbox.lub";
  // Random tips are drawn from the listed ids below this.
  static constexpr int32_t kRandomIdLimit = 1000;
  // The picture that fills the box: cell 5 at 100 percent.
  static constexpr int32_t kFullPictureCell = 5;
  static constexpr int32_t kFullPictureScale = 100;

  // True when the script ran and its main answered true; a failure is shown in a box captioned
  // "TipBox". Tips added before a failure stay.
  bool Load();
  // A page text as the script writes it: each backslash followed by 'n' becomes a line feed.
  static std::string ExpandLineFeeds(const std::string& text);

  // The records (what the script's functions do); an id of 0 adds nothing.
  void AddTip(int32_t id, const std::string& title, bool listed, const std::string& image);
  void AddPage(int32_t id, const std::string& text);
  void SetImageCoord(int32_t id, int32_t cell, int32_t scale);
  void AddMark(int32_t id, const TipMark& mark);
  bool HasTips() const { return !m_tips.empty(); }

  // Makes the tip current (an unknown id keeps the record shown) on its first page (-1), and lays
  // out its picture.
  void SelectTip(int32_t tip);
  // A random listed tip below kRandomIdLimit, selected; nothing without one. The current record.
  const TipRecord& SelectRandomTip();
  int32_t GetSelectedTip() const { return m_selectedTip; }
  // The record of an id, or an empty one.
  const TipRecord& GetTip(int32_t id) const;

  const TipRecord& CurrentTip() const { return m_current; }
  const TipImageLayout& CurrentImage() const { return m_image; }
  // -1 right after a selection; -1 and 0 both are the first page.
  int32_t PageIndex() const { return m_pageIndex; }
  void SetPageIndex(int32_t index) { m_pageIndex = index; }
  int32_t PageCount() const { return static_cast<int32_t>(m_current.pages.size()); }
  // The text of the page shown (the first for -1); empty past the pages.
  const std::string& CurrentPageText() const;
  bool IsLastPage() const;
  // Marks move, so a tip with marks is drawn again every frame.
  bool HasMarks() const { return !m_current.marks.empty(); }

  // The ids, in order, of the listed tips whose title holds the keyword (compared by whole
  // characters of the code page); kept as the last search.
  const std::vector<int32_t>& SearchTitles(const std::string& keyword);
  bool HasSearchResults() const { return !m_searchIds.empty(); }
  // Searches are answered at once.
  bool IsSearchLoading() const { return false; }

  // Whether `text` holds `word` starting on a character of the code page (a trail byte of a
  // double-byte character never starts a match).
  static bool ContainsWholeChars(const std::string& text, const std::string& word);
  // The layout of a picture of that size (0 x 0 when unknown) in a cell, at a scale, for a kind.
  static TipImageLayout LayOutImage(int32_t cell, int32_t scale, bool sprite, int width, int height);

  TipFileData& TipsOfTheDay() { return m_tipOfTheDay; }
  TipFileData& GuildTips() { return m_guildTips; }
  void SleepMicroseconds(int32_t microseconds) { m_sleeper.SleepMicroseconds(microseconds); }

 private:
  // The script's globals, over the adders above; wrong arguments change nothing.
  static int ScriptAddTip(lua_State* state);
  static int ScriptAddPage(lua_State* state);
  static int ScriptAddImgcoord(lua_State* state);
  static int ScriptAddPageEx(lua_State* state);

  TipRecord& RecordOf(int32_t id) { return m_tips[id]; }
  void LayOutCurrentImage();

  std::map<int32_t, TipRecord> m_tips;
  TipRecord m_current;
  TipImageLayout m_image;
  int32_t m_pageIndex = -1;
  int32_t m_selectedTip = 0;
  std::vector<int32_t> m_searchIds;
  TipFileData m_tipOfTheDay{TipFileData::Kind::TipOfTheDay};
  TipFileData m_guildTips{TipFileData::Kind::GuildTips};
  MicroSleeper m_sleeper;
};

inline CTipBoxMgr* InstanceCTipBoxMgr() { return CTipBoxMgr::GetInstance(); }
