#include "windows/mapchat/bookingparts.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "context/externalsettings.h"
#include "context/partystate.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/greyedit.h"

namespace bookingparts {

namespace {

constexpr int kTitleX = 16, kTitleY = 2, kTitleNarrower = 32, kTitleHeight = 15;
constexpr int kLabelX = 10, kLabelHeight = 30;
constexpr struct {
  const char* text;
  int y;
} kLabels[] = {{"LEVEL", 23}, {"MAP", 45}, {"JOB", 70}};
constexpr int kLevelX = 50, kLevelY = 20, kLevelWidth = 40, kLevelHeight = 16, kLevelChars = 5;
// The fields' inside and the choosers' rim, as grey levels.
constexpr int kFieldGrey = 232, kFieldRim = 100;
constexpr int kChooserHeight = 18, kChooserListHeight = 80;

}  // namespace

UIStaticText* AddTitle(UIWindow& parent, int width, const char* text, bool shadow) {
  auto* title = new UIStaticText();
  title->Create(width - kTitleNarrower, kTitleHeight);
  title->Move(kTitleX, kTitleY);
  title->m_shadow = shadow ? 1 : 0;
  parent.AddChild(title);
  title->SetTextEllipsis(text);
  return title;
}

void AddFieldLabels(UIWindow& parent, int width) {
  for (const auto& label : kLabels) {
    auto* text = new UIStaticText();
    text->Create(width - kLabelX, kLabelHeight);
    text->Move(kLabelX, label.y);
    text->m_shadow = 1;
    parent.AddChild(text);
    text->SetText(label.text, 1);
  }
}

UIEditCtrl* AddLevelEdit(UIWindow& parent) {
  return wndparts::AddGreyEdit(&parent, kLevelX, kLevelY, kLevelWidth, kLevelHeight, kLevelChars, kFieldGrey);
}

UIComboBoxDefWnd* AddChooser(UIWindow& parent, int x, int y, int width) {
  auto* chooser = new UIComboBoxDefWnd();
  chooser->m_listHeight = kChooserListHeight;
  chooser->m_backRed = chooser->m_backGreen = chooser->m_backBlue = kFieldGrey;
  chooser->m_borderRed = chooser->m_borderGreen = chooser->m_borderBlue = kFieldRim;
  chooser->Create(width, kChooserHeight);
  chooser->Move(x, y);
  parent.AddChild(chooser);
  return chooser;
}

SeekPartyInfo* Store() {
  PartyState* party = ContextParty();
  return party ? &party->m_seekPartyInfo : nullptr;
}

int32_t MaxLevel() {
  const ExternalSettings* settings = ContextExternalSettings();
  return settings ? settings->BaseLevel3rd : 0;
}

std::optional<int32_t> TypedLevel(UIEditCtrl* edit) {
  const char* typed = edit ? edit->GetText() : nullptr;
  const std::string_view text = typed ? typed : "";
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (char c : text) value = std::min(value * 10 + (c - '0'), kMost);
  return static_cast<int32_t>(value);
}

}  // namespace bookingparts
