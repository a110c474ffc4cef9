#include "data/tipboxmgr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include <lua.hpp>

#include "core/lua/scriptbudget.h"
#include "core/syslib/random.h"
#include "data/tablescript.h"
#include "platform/codepage.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

bool CTipBoxMgr::Load() {
  CTableScript script("TipBox");
  if (!script.IsOpen()) return false;
  script.Register({{"AddTip", ScriptAddTip},
                   {"AddImgcoord", ScriptAddImgcoord},
                   {"AddPageEx", ScriptAddPageEx},
                   {"AddPage", ScriptAddPage}},
                  this);
  lua_State* state = script.GetState();
  // The source form first, then the compiled one.
  int status = LoadScriptFile(state, kSourceName);
  if (status != 0) {
    // A source that is there but does not load is what the box tells of, when no compiled form
    // stands in for it.
    const std::string sourceError = status == LUA_ERRFILE ? "" : lua_tostring(state, -1);
    lua_settop(state, 0);
    status = LoadScriptFile(state, kCompiledName);
    if (status == LUA_ERRFILE && !sourceError.empty()) {
      lua_settop(state, 0);
      lua_pushstring(state, sourceError.c_str());
    }
  }
  if (status != 0 || BudgetedPCall(state, 0, 0, kSourceName) != 0) {
    script.ShowError(lua_tostring(state, -1));
    lua_settop(state, 0);
    return false;
  }
  lua_settop(state, 0);
  return script.RunMain();
}

namespace {

constexpr int32_t kTipBoxGridColumns = 3;
constexpr float kTipBoxCellWidth = 80.0f;
constexpr float kTipBoxCellHalfWidth = 40.0f;
constexpr float kTipBoxCellHeight = 106.666664f;
constexpr float kTipBoxCellTop = 70.33333f;
constexpr float kTipBoxPictureRight = 240.0f;
constexpr float kTipBoxPictureBottom = 320.0f;
constexpr float kTipBoxPictureLeft = 1.0f;
constexpr float kTipBoxPictureTop = 17.0f;
constexpr const char* kTipBoxSpriteFolder = "sprite\\";
// Bitmap tips name a path under the interface folder ("유저인터페이스\"); the others are sprites.
constexpr const char* kTipBoxInterfaceFolder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\";

const TipRecord& EmptyTipRecord() {
  static const TipRecord empty;
  return empty;
}

// A mark's value as a float: a number beyond the float's range is held at its end.
float TipMarkValue(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return std::isfinite(value) ? static_cast<float>(std::clamp(value, -kMax, kMax)) : static_cast<float>(value);
}

}  // namespace

std::string CTipBoxMgr::ExpandLineFeeds(const std::string& text) {
  std::string expanded;
  expanded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      expanded.push_back('\n');
      ++i;
    } else {
      expanded.push_back(text[i]);
    }
  }
  return expanded;
}

// The texts keep the script writers' spelling: scripts may compare them.
int CTipBoxMgr::ScriptAddTip(lua_State* state) {
  const int id = ArgumentFromTop(state, 1, 4), title = ArgumentFromTop(state, 2, 4);
  const int listed = ArgumentFromTop(state, 3, 4), image = ArgumentFromTop(state, 4, 4);
  if (!IsStringArgument(state, image)) return ReturnRowResult(state, false, "4th argment is must string");
  if (!IsNumberArgument(state, listed)) return ReturnRowResult(state, false, "3nd argment is must number");
  if (!IsStringArgument(state, title)) return ReturnRowResult(state, false, "2st argment is must string");
  if (!IsNumberArgument(state, id) || IntegerArgument(state, id) == 0)
    return ReturnRowResult(state, false, "1st argment is must number");
  ScriptOwner<CTipBoxMgr>(state)->AddTip(IntegerArgument(state, id), StringArgument(state, title),
                                         IntegerArgument(state, listed) == 1, StringArgument(state, image));
  return ReturnRowResult(state, true, nullptr);
}

int CTipBoxMgr::ScriptAddPage(lua_State* state) {
  const int id = ArgumentFromTop(state, 1, 2), text = ArgumentFromTop(state, 2, 2);
  if (!IsNumberArgument(state, id)) return ReturnRowResult(state, false, "2st argment is must number");
  if (!IsStringArgument(state, text)) return ReturnRowResult(state, false, "1th argment is must string");
  ScriptOwner<CTipBoxMgr>(state)->AddPage(IntegerArgument(state, id), ExpandLineFeeds(StringArgument(state, text)));
  return ReturnRowResult(state, true, nullptr);
}

int CTipBoxMgr::ScriptAddImgcoord(lua_State* state) {
  const int id = ArgumentFromTop(state, 1, 3), cell = ArgumentFromTop(state, 2, 3);
  const int scale = ArgumentFromTop(state, 3, 3);
  if (!IsNumberArgument(state, scale)) return ReturnRowResult(state, false, "3nd argment is must number");
  if (!IsNumberArgument(state, cell)) return ReturnRowResult(state, false, "2nd argment is must number");
  if (!IsNumberArgument(state, id)) return ReturnRowResult(state, false, "1st argment is must number");
  ScriptOwner<CTipBoxMgr>(state)->SetImageCoord(IntegerArgument(state, id), IntegerArgument(state, cell),
                                                IntegerArgument(state, scale));
  return ReturnRowResult(state, true, nullptr);
}

int CTipBoxMgr::ScriptAddPageEx(lua_State* state) {
  // Checked from the last argument to the first.
  static constexpr const char* kErrors[] = {
      "1st argment is must number", "2st argment is must number", "3st argment is must number",
      "4st argment is must number", "5st argment is must number", "6st argment is must number",
      "7nd argment is must number", "8nd argment is must number",
  };
  constexpr int kCount = static_cast<int>(std::size(kErrors));
  int at[kCount] = {};
  for (int position = kCount; position >= 1; --position) {
    at[position - 1] = ArgumentFromTop(state, position, kCount);
    if (!IsNumberArgument(state, at[position - 1])) return ReturnRowResult(state, false, kErrors[position - 1]);
  }
  const TipMark mark{IntegerArgument(state, at[1]),
                     IntegerArgument(state, at[2]),
                     IntegerArgument(state, at[3]),
                     IntegerArgument(state, at[4]),
                     IntegerArgument(state, at[5]),
                     IntegerArgument(state, at[6]),
                     TipMarkValue(NumberArgument(state, at[7]))};
  ScriptOwner<CTipBoxMgr>(state)->AddMark(IntegerArgument(state, at[0]), mark);
  return ReturnRowResult(state, true, nullptr);
}

void CTipBoxMgr::AddTip(int32_t id, const std::string& title, bool listed, const std::string& image) {
  if (id == 0) return;
  TipRecord& record = RecordOf(id);
  record.title = title;
  record.listed = listed;
  record.image = image;
}

void CTipBoxMgr::AddPage(int32_t id, const std::string& text) { RecordOf(id).pages.push_back(text); }

void CTipBoxMgr::SetImageCoord(int32_t id, int32_t cell, int32_t scale) {
  TipRecord& record = RecordOf(id);
  record.imageCell = cell;
  record.imageScale = scale;
}

void CTipBoxMgr::AddMark(int32_t id, const TipMark& mark) {
  if (id <= 0 || mark.kind == -1) return;
  RecordOf(id).marks.push_back(mark);
}

void CTipBoxMgr::SelectTip(int32_t tip) {
  m_selectedTip = tip;
  m_pageIndex = -1;
  if (const auto found = m_tips.find(tip); found != m_tips.end()) m_current = found->second;
  LayOutCurrentImage();
}

const TipRecord& CTipBoxMgr::SelectRandomTip() {
  std::vector<int32_t> ids;
  for (const auto& [id, record] : m_tips) {
    if (id < kRandomIdLimit && record.listed) ids.push_back(id);
  }
  if (!ids.empty()) SelectTip(ids[static_cast<size_t>(Rand()) % ids.size()]);
  return m_current;
}

const TipRecord& CTipBoxMgr::GetTip(int32_t id) const {
  const auto found = m_tips.find(id);
  return found == m_tips.end() ? EmptyTipRecord() : found->second;
}

const std::string& CTipBoxMgr::CurrentPageText() const {
  static const std::string none;
  const size_t page = static_cast<size_t>(std::max(m_pageIndex, 0));
  return page < m_current.pages.size() ? m_current.pages[page] : none;
}

bool CTipBoxMgr::IsLastPage() const { return std::max(m_pageIndex, 0) >= PageCount() - 1; }

bool CTipBoxMgr::ContainsWholeChars(const std::string& text, const std::string& word) {
  if (word.empty()) return true;
  const plat::CodePage& codePage = plat::ProcessCodePage();
  const char* end = text.data() + text.size();
  for (const char* p = text.data(); p < end; p = codePage.Next(p, end)) {
    if (static_cast<size_t>(end - p) < word.size()) return false;
    if (std::memcmp(p, word.data(), word.size()) == 0) return true;
  }
  return false;
}

const std::vector<int32_t>& CTipBoxMgr::SearchTitles(const std::string& keyword) {
  m_searchIds.clear();
  for (const auto& [id, record] : m_tips) {
    if (record.listed && ContainsWholeChars(record.title, keyword)) m_searchIds.push_back(id);
  }
  return m_searchIds;
}

TipImageLayout CTipBoxMgr::LayOutImage(int32_t cell, int32_t scale, bool sprite, int width, int height) {
  TipImageLayout layout;
  // The cell comes from the script: counted in 64 bits.
  const int64_t row = (static_cast<int64_t>(cell) - 1) / kTipBoxGridColumns;
  const int64_t column = (static_cast<int64_t>(cell) - 1) % kTipBoxGridColumns;
  const float centreX = static_cast<float>(column) * kTipBoxCellWidth + kTipBoxCellHalfWidth;
  const float centreY = static_cast<float>(row) * kTipBoxCellHeight + kTipBoxCellTop;
  const float s = static_cast<float>(scale) * 0.01f;
  const float w = static_cast<float>(width) * s, h = static_cast<float>(height) * s;
  layout.x = centreX - w * 0.5f;
  layout.y = centreY - h * 0.5f;
  if (sprite) {
    // A sprite is kept inside the picture's area on the right and at the bottom.
    if (layout.x + w > kTipBoxPictureRight) layout.x -= layout.x + w - kTipBoxPictureRight;
    if (layout.y + h > kTipBoxPictureBottom) layout.y -= layout.y + h - kTipBoxPictureBottom;
    layout.kind = TipImageLayout::kKindSprite;
  } else {
    // A bitmap is clipped where it would leave the box on the left or under the title bar.
    if (layout.x < kTipBoxPictureLeft) {
      layout.clipLeft = static_cast<int32_t>(kTipBoxPictureLeft - layout.x);
      layout.x = kTipBoxPictureLeft;
    }
    if (layout.y < kTipBoxPictureTop) {
      layout.clipTop = static_cast<int32_t>(kTipBoxPictureTop - layout.y);
      layout.y = kTipBoxPictureTop;
    }
    layout.kind = TipImageLayout::kKindBitmap;
  }
  layout.w = w;
  layout.h = h;
  layout.scale = s;
  return layout;
}

void CTipBoxMgr::LayOutCurrentImage() {
  const std::string& image = m_current.image;
  if (image.empty()) {
    m_image = TipImageLayout{};
    return;
  }
  const bool sprite = image.find(kTipBoxInterfaceFolder) == std::string::npos;
  const std::string name = sprite ? kTipBoxSpriteFolder + image : image + ".bmp";
  int width = 0, height = 0;
  bool found = false;
  if (CResourceCache* cache = InstanceCResourceCache()) {
    if (sprite) {
      const auto* spr = dynamic_cast<CSprRes*>(cache->GetResByString(name + ".spr"));
      const SprImg* first = spr ? spr->GetSprite(kSprPalette, 0) : nullptr;
      if (spr && !first) first = spr->GetSprite(kSprRgba, 0);
      if (first) {
        width = first->width;
        height = first->height;
        found = true;
      }
    } else if (const auto* bitmap = dynamic_cast<CBitmapRes*>(cache->GetResByString(name))) {
      width = bitmap->GetWidth();
      height = bitmap->GetHeight();
      found = true;
    }
  }
  // A picture that cannot be loaded keeps the kind it had.
  const int32_t kind = m_image.kind;
  m_image = LayOutImage(m_current.imageCell, m_current.imageScale, sprite, width, height);
  m_image.name = name;
  if (!found) m_image.kind = kind;
}
