// The companion skill list's look: the title bar (its second look while the list just changed),
// the body with the slots, the title and the skill points, and each row's icon, levels, cost and
// name.
#include <cstdio>
#include <set>
#include <string>

#include "context/companionextras.h"
#include "context/itempaths.h"
#include "context/itemwindowstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/file/confinedname.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "windows/item/skilllistwnd.h"

namespace {

constexpr int kListTitleStep = 12;
constexpr int kListTitleMidX = 12;
constexpr int kListBodyTop = 17;
constexpr int kListBodyLess = 38;
constexpr int kListButtonBarStyle = 2;
constexpr int kListSlotX = 40;
constexpr int kListFillX = 72;
constexpr int kListFillLeftLess = 40;
constexpr int kListTitleX = 16;
constexpr int kListTitleY = 3;
constexpr int kListPointsY = 20;
constexpr int kListBarX = 104;
constexpr int kListBarY = 19;
constexpr int kListBarWidth = 164;
constexpr int kListBarHeight = 28;
constexpr int kListIconX = 44;
constexpr int kListIconY = 21;
constexpr int kListNameX = 112;
constexpr int kListNameY = 22;
constexpr int kListNameRightLess = 132;
constexpr int kListLineY = 34;
constexpr int kListLevelLabelX = 124;
constexpr int kListUseLevelX = 149;
constexpr int kListLevelX = 168;
constexpr int kListPlainLevelX = 113;
constexpr int kListCostX = 212;
constexpr int kListTextHeight = 12;
constexpr int kListChipRow = 2;
constexpr int kListUnlearnedChip = 10;
constexpr int kListFreeChip = 14;
constexpr int kListBodyChipColumn = 2;
constexpr uint32_t kListBlack = 0x000000;
constexpr uint32_t kListWhite = 0xFFFFFF;
constexpr uint32_t kListRed = 0x0000FF;
constexpr uint32_t kListGrey = 0x787878;
constexpr uint32_t kListSelection = 0xFBDFCA;
constexpr int kMsgHomunTitle = 937;
constexpr int kMsgMercTitle = 1262;
constexpr int kMsgSkillPoints = 284;
constexpr int kMsgPassive = 286;

std::string TitlePart(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

// The icon of a skill's resource name. The name comes from the server's skill list: one that would
// leave the icon folder draws no icon, and is noted once.
CBitmapRes* SkillIcon(const std::string& name) {
  static std::set<std::string> refused;
  if (refused.contains(name)) return nullptr;
  if (!AcceptConfinedName(name, "skill icon")) {
    refused.insert(name);
    return nullptr;
  }
  std::string path;
  return LoadUIBitmap(ItemPaths::FormatItemIconPath(path, name.c_str()));
}

}  // namespace

void UISkillListWnd::DrawTitle() {
  const ItemWindowState* state = ContextItemWindows();
  const bool flashing = state && state->m_skillListChanged;
  CBitmapRes* left = LoadUIBitmap(TitlePart(flashing ? "titlebar_left2.bmp" : "titlebar_left.bmp"));
  CBitmapRes* right = LoadUIBitmap(TitlePart(flashing ? "titlebar_right2.bmp" : "titlebar_right.bmp"));
  CBitmapRes* mid = LoadUIBitmap(TitlePart(flashing ? "titlebar_mid2.bmp" : "titlebar_mid.bmp"));
  if (left) DrawBitmap(0, 0, left, false);
  if (right) DrawBitmap(m_w - right->GetWidth(), 0, right, false);
  const int copies = (m_w - 2 * kListTitleMidX + kListTitleStep - 1) / kListTitleStep;
  for (int i = 0; mid && i < copies; ++i) DrawBitmap(kListTitleMidX + kListTitleStep * i, 0, mid, false);
}

void UISkillListWnd::OnDraw() {
  DrawTitle();
  if (m_h != kRowsTop) {
    const int body = m_h - kListBodyLess;
    FillRect(0, kListBodyTop, m_w, body, ColorChipRef(kListBodyChipColumn, kListChipRow));
    DrawButtonBar(kListButtonBarStyle, m_w, 1);
    const int rows = body / kRowPitch;
    for (int i = 0; i < rows; ++i) DrawSlotBackground(kListSlotX, kListBodyTop + kRowPitch * i);
    const int fillWidth = kRowPitch * ((m_w - kListFillLeftLess) / kRowPitch) - kRowPitch;
    if (fillWidth > 0) FillRect(kListFillX, kListBodyTop, fillWidth, kRowPitch * rows, ColorChipRef(0, kListChipRow));
  }
  const char* title = GetMsgString(m_owner == kHomunculus ? kMsgHomunTitle : kMsgMercTitle);
  TextOut(kListTitleX + 1, kListTitleY + 1, title, 0, 0, kListTextHeight, kListWhite, 0);
  TextOut(kListTitleX, kListTitleY, title, 0, 0, kListTextHeight, kListBlack, 0);
  if (m_owner == kHomunculus) {
    const std::string points = FormatMessageText(GetMsgString(kMsgSkillPoints), {CompanionExtras.m_homunSkillCounter});
    TextOut(kListTitleX, m_h - kListPointsY, points.c_str(), 0, 0, kListTextHeight, kListBlack, 0);
  }
  const int first = m_firstRow * m_columns;
  for (int r = 0; r < m_rows * m_columns; ++r) {
    const size_t position = static_cast<size_t>(first + r);
    if (position >= m_skills.size()) break;
    DrawRow(r, m_skills[position], static_cast<int>(position) == m_selected);
  }
}

void UISkillListWnd::DrawRow(int row, const SkillInfoRecord& skill, bool selected) {
  const int dy = kRowPitch * row;
  if (selected) {
    const uint32_t fill = skill.level == 0    ? ColorChipRef(kListUnlearnedChip, kListChipRow)
                          : skill.spCost == 0 ? ColorChipRef(kListFreeChip, kListChipRow)
                                              : kListSelection;
    FillRect(kListBarX, kListBarY + dy, kListBarWidth, kListBarHeight, fill);
  }
  if (CBitmapRes* icon = SkillIcon(skill.name)) DrawBitmap(kListIconX, kListIconY + dy, icon, true);
  if (skill.level > 0) {
    const bool brazil = ClientInfo.ServiceType == kServiceBrazil;
    const bool levelUse = CallIsLevelUseSkill(skill.id);
    const int32_t chosen = ChosenUseLevel(skill);
    char text[32];
    if (levelUse) {
      TextOut(kListLevelLabelX, kListLineY + dy, brazil ? "Nv :" : "Lv :", 0, 0, kListTextHeight, kListBlack, 0);
      std::snprintf(text, sizeof text, "%2d", chosen);
      TextOut(kListUseLevelX, kListLineY + dy, text, 0, 0, kListTextHeight,
              chosen == skill.level ? kListBlack : kListRed, 0);
      std::snprintf(text, sizeof text, "/ %2d", skill.level);
      TextOut(kListLevelX, kListLineY + dy, text, 0, 0, kListTextHeight, kListBlack, 0);
    } else {
      std::snprintf(text, sizeof text, brazil ? "Nv : %d" : "Lv : %d", skill.level);
      TextOut(kListPlainLevelX, kListLineY + dy, text, 0, 0, kListTextHeight, kListBlack, 0);
    }
    if (skill.type == 0) {
      std::snprintf(text, sizeof text, "%s", GetMsgString(kMsgPassive));
    } else {
      const int32_t atLevel = levelUse ? skill.GetLevelUseSpAmount(chosen) : 0;
      std::snprintf(text, sizeof text, "Sp : %d", atLevel != 0 && chosen <= skill.level ? atLevel : skill.spCost);
    }
    TextOut(kListCostX, kListLineY + dy, text, 0, 0, kListTextHeight, kListBlack, 0);
  }
  const std::string name = FitTextToWidth(GetSkillNameOf(skill), m_w - kListNameRightLess, 0, kListTextHeight, 0);
  TextOut(kListNameX, kListNameY + dy, name.c_str(), 0, 0, kListTextHeight, skill.level > 0 ? kListBlack : kListGrey,
          0);
}
