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

constexpr int kSkillDrawListTitleStep = 12;
constexpr int kSkillDrawListTitleMidX = 12;
constexpr int kSkillDrawListBodyTop = 17;
constexpr int kSkillDrawListBodyLess = 38;
constexpr int kSkillDrawListButtonBarStyle = 2;
constexpr int kSkillDrawListSlotX = 40;
constexpr int kSkillDrawListFillX = 72;
constexpr int kSkillDrawListFillLeftLess = 40;
constexpr int kSkillDrawListTitleX = 16;
constexpr int kSkillDrawListTitleY = 3;
constexpr int kSkillDrawListPointsY = 20;
constexpr int kSkillDrawListBarX = 104;
constexpr int kSkillDrawListBarY = 19;
constexpr int kSkillDrawListBarWidth = 164;
constexpr int kSkillDrawListBarHeight = 28;
constexpr int kSkillDrawListIconX = 44;
constexpr int kSkillDrawListIconY = 21;
constexpr int kSkillDrawListNameX = 112;
constexpr int kSkillDrawListNameY = 22;
constexpr int kSkillDrawListNameRightLess = 132;
constexpr int kSkillDrawListLineY = 34;
constexpr int kSkillDrawListLevelLabelX = 124;
constexpr int kSkillDrawListUseLevelX = 149;
constexpr int kSkillDrawListLevelX = 168;
constexpr int kSkillDrawListPlainLevelX = 113;
constexpr int kSkillDrawListCostX = 212;
constexpr int kSkillDrawListTextHeight = 12;
constexpr int kSkillDrawListChipRow = 2;
constexpr int kSkillDrawListUnlearnedChip = 10;
constexpr int kSkillDrawListFreeChip = 14;
constexpr int kSkillDrawListBodyChipColumn = 2;
constexpr uint32_t kSkillDrawListBlack = 0x000000;
constexpr uint32_t kSkillDrawListWhite = 0xFFFFFF;
constexpr uint32_t kSkillDrawListRed = 0x0000FF;
constexpr uint32_t kSkillDrawListGrey = 0x787878;
constexpr uint32_t kSkillDrawListSelection = 0xFBDFCA;
constexpr int kSkillDrawMsgHomunTitle = 937;
constexpr int kSkillDrawMsgMercTitle = 1262;
constexpr int kSkillDrawMsgSkillPoints = 284;
constexpr int kSkillDrawMsgPassive = 286;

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
  const int copies = (m_w - 2 * kSkillDrawListTitleMidX + kSkillDrawListTitleStep - 1) / kSkillDrawListTitleStep;
  for (int i = 0; mid && i < copies; ++i)
    DrawBitmap(kSkillDrawListTitleMidX + kSkillDrawListTitleStep * i, 0, mid, false);
}

void UISkillListWnd::OnDraw() {
  DrawTitle();
  if (m_h != kRowsTop) {
    const int body = m_h - kSkillDrawListBodyLess;
    FillRect(0, kSkillDrawListBodyTop, m_w, body, ColorChipRef(kSkillDrawListBodyChipColumn, kSkillDrawListChipRow));
    DrawButtonBar(kSkillDrawListButtonBarStyle, m_w, 1);
    const int rows = body / kRowPitch;
    for (int i = 0; i < rows; ++i) DrawSlotBackground(kSkillDrawListSlotX, kSkillDrawListBodyTop + kRowPitch * i);
    const int fillWidth = kRowPitch * ((m_w - kSkillDrawListFillLeftLess) / kRowPitch) - kRowPitch;
    if (fillWidth > 0)
      FillRect(kSkillDrawListFillX, kSkillDrawListBodyTop, fillWidth, kRowPitch * rows,
               ColorChipRef(0, kSkillDrawListChipRow));
  }
  const char* title = GetMsgString(m_owner == kHomunculus ? kSkillDrawMsgHomunTitle : kSkillDrawMsgMercTitle);
  TextOut(kSkillDrawListTitleX + 1, kSkillDrawListTitleY + 1, title, 0, 0, kSkillDrawListTextHeight,
          kSkillDrawListWhite, 0);
  TextOut(kSkillDrawListTitleX, kSkillDrawListTitleY, title, 0, 0, kSkillDrawListTextHeight, kSkillDrawListBlack, 0);
  if (m_owner == kHomunculus) {
    const std::string points =
        FormatMessageText(GetMsgString(kSkillDrawMsgSkillPoints), {CompanionExtras.m_homunSkillCounter});
    TextOut(kSkillDrawListTitleX, m_h - kSkillDrawListPointsY, points.c_str(), 0, 0, kSkillDrawListTextHeight,
            kSkillDrawListBlack, 0);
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
    const uint32_t fill = skill.level == 0    ? ColorChipRef(kSkillDrawListUnlearnedChip, kSkillDrawListChipRow)
                          : skill.spCost == 0 ? ColorChipRef(kSkillDrawListFreeChip, kSkillDrawListChipRow)
                                              : kSkillDrawListSelection;
    FillRect(kSkillDrawListBarX, kSkillDrawListBarY + dy, kSkillDrawListBarWidth, kSkillDrawListBarHeight, fill);
  }
  if (CBitmapRes* icon = SkillIcon(skill.name)) DrawBitmap(kSkillDrawListIconX, kSkillDrawListIconY + dy, icon, true);
  if (skill.level > 0) {
    const bool brazil = ClientInfo.ServiceType == kServiceBrazil;
    const bool levelUse = CallIsLevelUseSkill(skill.id);
    const int32_t chosen = ChosenUseLevel(skill);
    char text[32];
    if (levelUse) {
      TextOut(kSkillDrawListLevelLabelX, kSkillDrawListLineY + dy, brazil ? "Nv :" : "Lv :", 0, 0,
              kSkillDrawListTextHeight, kSkillDrawListBlack, 0);
      std::snprintf(text, sizeof text, "%2d", chosen);
      TextOut(kSkillDrawListUseLevelX, kSkillDrawListLineY + dy, text, 0, 0, kSkillDrawListTextHeight,
              chosen == skill.level ? kSkillDrawListBlack : kSkillDrawListRed, 0);
      std::snprintf(text, sizeof text, "/ %2d", skill.level);
      TextOut(kSkillDrawListLevelX, kSkillDrawListLineY + dy, text, 0, 0, kSkillDrawListTextHeight, kSkillDrawListBlack,
              0);
    } else {
      std::snprintf(text, sizeof text, brazil ? "Nv : %d" : "Lv : %d", skill.level);
      TextOut(kSkillDrawListPlainLevelX, kSkillDrawListLineY + dy, text, 0, 0, kSkillDrawListTextHeight,
              kSkillDrawListBlack, 0);
    }
    if (skill.type == 0) {
      std::snprintf(text, sizeof text, "%s", GetMsgString(kSkillDrawMsgPassive));
    } else {
      const int32_t atLevel = levelUse ? skill.GetLevelUseSpAmount(chosen) : 0;
      std::snprintf(text, sizeof text, "Sp : %d", atLevel != 0 && chosen <= skill.level ? atLevel : skill.spCost);
    }
    TextOut(kSkillDrawListCostX, kSkillDrawListLineY + dy, text, 0, 0, kSkillDrawListTextHeight, kSkillDrawListBlack,
            0);
  }
  const std::string name =
      FitTextToWidth(GetSkillNameOf(skill), m_w - kSkillDrawListNameRightLess, 0, kSkillDrawListTextHeight, 0);
  TextOut(kSkillDrawListNameX, kSkillDrawListNameY + dy, name.c_str(), 0, 0, kSkillDrawListTextHeight,
          skill.level > 0 ? kSkillDrawListBlack : kSkillDrawListGrey, 0);
}
