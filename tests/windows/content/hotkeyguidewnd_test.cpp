// The hot-key guide: the 99-key layout without overlaps, the labels of bound, unbound and unknown
// keys (the options row always Esc), the lit pieces of square, tall and wide keys, captions placed
// by their alignment, the highlight that follows only a pressed button and invalidates once while
// held, and the key-settings button that hands the key-binding window its tab and closes the guide.
#include "windows/content/hotkeyguidewnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/uibutton.h"
#include "windows/mapchat/hotkeywnd.h"

namespace {

// Bindings by key-script index; the group must be the interface keys' 2.
constexpr const char* kGuideTestScript = R"lua(
Bound = { [47] = {69, 18}, [1] = {0, 16}, [2] = {13, 0}, [9] = {300, 17}, [5] = {300, 0}, [3] = {65, 16} }
function GetHotKey(g, i)
  local b = Bound[i]
  if g ~= 2 or b == nil then return 0, 0, "", "" end
  return b[1], b[2], "", ""
end
-- Enough for the key-binding window to open.
function GetWindowInfo(id) return 440, 460, 0, 0 end
function GetOriginalHotKeyListSize(g) return 3 end
function GetKeyDes(k, m) return "" end
function GetUserHotKeyInfo(g, i) return 0, 0, "", "" end
function GetOriginalHotKeyInfo(g, i) return 0, 0, "", "" end
)lua";

constexpr int32_t kGuideMsgStatus = 105, kGuideMsgEquip = 104, kGuideMsgSkills = 283, kGuideMsgItems = 106,
                  kGuideMsgParty = 103, kGuideMsgQuests = 1317, kGuideMsgGuild = 3134, kGuideMsgOptions = 265;

class GuideInvalidationCounter : public UIHotkeyGuideWnd {
 public:
  void Invalidate() override {
    ++invalidations;
    UIHotkeyGuideWnd::Invalidate();
  }
  int invalidations = 0;
};

class HotkeyGuide : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kGuideTestScript));
  }
  UIHotkeyGuideWnd* Open() { return dynamic_cast<UIHotkeyGuideWnd*>(Manager().CreateWindowById(kWindowIdHotkeyGuide)); }
  static UIBasicButton* ButtonOf(const UIHotkeyGuideWnd& guide, int32_t id) {
    for (UIBasicButton* b : guide.FunctionButtons()) {
      if (b->GetId() == id) return b;
    }
    return nullptr;
  }
  static const HotkeyGuideEntry* EntryOf(const UIHotkeyGuideWnd& guide, int32_t id) {
    for (const HotkeyGuideEntry& e : guide.Entries()) {
      if (e.messageId == id) return &e;
    }
    return nullptr;
  }
  kestest::ScopedClientContext context;
};

TEST_F(HotkeyGuide, TheLayoutHasNinetyNineKeysThatNeverOverlap) {
  const auto keys = hotkeyguide::MakeKeyLayout("H");
  EXPECT_EQ(keys.size(), static_cast<size_t>(hotkeyguide::kKeyCount));
  std::vector<std::pair<int32_t, HotkeyGuideKeyPlace>> places;
  for (const auto& [code, key] : keys) {
    EXPECT_TRUE(key.first.shown) << code;
    EXPECT_FALSE(key.caption.empty()) << code;
    places.push_back({code, key.first});
    if (key.second.shown) places.push_back({code, key.second});
  }
  std::vector<int32_t> twice;
  for (const auto& [code, key] : keys) {
    if (key.second.shown) twice.push_back(code);
  }
  EXPECT_EQ(twice, (std::vector<int32_t>{hotkeyguide::kKeyEnter, hotkeyguide::kKeyShift}));
  EXPECT_EQ(keys.at(hotkeyguide::kKeyHanja).caption, "H");
  for (size_t i = 0; i < places.size(); ++i) {
    const HotkeyGuideKeyPlace& a = places[i].second;
    EXPECT_LE(a.x + a.width, UIHotkeyGuideWnd::kWidth) << places[i].first;
    EXPECT_LE(a.y + a.height, UIHotkeyGuideWnd::kHeight) << places[i].first;
    for (size_t j = i + 1; j < places.size(); ++j) {
      const HotkeyGuideKeyPlace& b = places[j].second;
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << places[i].first << " overlaps " << places[j].first;
    }
  }
}

struct GuideLabelCase {
  int32_t messageId;
  std::string label;
};
void PrintTo(const GuideLabelCase& c, std::ostream* os) { *os << c.messageId << " " << c.label; }

class HotkeyGuideLabels : public HotkeyGuide, public testing::WithParamInterface<GuideLabelCase> {};

TEST_P(HotkeyGuideLabels, ALabelShowsTheBoundKeys) {
  const UIHotkeyGuideWnd* guide = Open();
  ASSERT_NE(guide, nullptr);
  const HotkeyGuideEntry* entry = EntryOf(*guide, GetParam().messageId);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(guide->Label(*entry), GetParam().label);
  EXPECT_EQ(guide->Keys().size(), static_cast<size_t>(hotkeyguide::kKeyCount)) << "a lookup added a key";
}

INSTANTIATE_TEST_SUITE_P(Bindings, HotkeyGuideLabels,
                         testing::Values(GuideLabelCase{kGuideMsgStatus, "Alt + E"},
                                         GuideLabelCase{kGuideMsgEquip, "Non"},  // a modifier without a key
                                         GuideLabelCase{kGuideMsgSkills, "Enter"},
                                         GuideLabelCase{kGuideMsgItems, "Ctrl + "},  // a key outside the layout
                                         GuideLabelCase{kGuideMsgParty, ""},
                                         GuideLabelCase{kGuideMsgGuild, "Non"},  // nothing bound
                                         GuideLabelCase{kGuideMsgOptions, "Esc"}));

struct GuidePieceCase {
  HotkeyGuideKeyPlace place;
  std::vector<UIHotkeyGuideWnd::Piece> pieces;
};

std::vector<UIHotkeyGuideWnd::Piece> GuideWidePieces(int x, int y, std::vector<int> mids, int right) {
  std::vector<UIHotkeyGuideWnd::Piece> pieces{{"bt_left.bmp", x, y}};
  for (int mid : mids) pieces.push_back({"bt_mid.bmp", mid, y});
  pieces.push_back({"bt_right.bmp", right, y});
  return pieces;
}

TEST(HotkeyGuideShapes, AKeyLightsInPiecesOfItsSize) {
  const GuidePieceCase cases[] = {
      {{true, 21, 46, 6, 36, 0, 36}, {{"bt_keyboard.bmp", 21, 46}}},
      {{true, 876, 210, 6, 36, 0, 75}, {{"bt_enter2.bmp", 876, 210}}},
      {{true, 528, 171, 2, 75, 20, 36},
       GuideWidePieces(528, 171, {534, 540, 546, 552, 558, 564, 570, 576, 582, 588, 591}, 597)},
      {{true, 21, 132, 0, 55, 15, 36}, GuideWidePieces(21, 132, {27, 33, 39, 45, 51, 57, 63, 64}, 70)},
      {{true, 118, 249, 6, 48, 0, 36}, GuideWidePieces(118, 249, {124, 130, 136, 142, 148, 154}, 160)},
  };
  for (const GuidePieceCase& c : cases) {
    EXPECT_EQ(UIHotkeyGuideWnd::KeyShapePieces(c.place), c.pieces) << c.place.width;
  }
}

TEST(HotkeyGuideShapes, ACaptionSitsByItsAlignment) {
  struct CaptionCase {
    uint8_t alignment;
    int textWidth;
    int x;
  };
  const CaptionCase cases[] = {{HotkeyGuideKeyPlace::kAlignCentre, 21, 100 + 27},
                               {HotkeyGuideKeyPlace::kAlignLeft, 21, 100 + 15},
                               {HotkeyGuideKeyPlace::kAlignRight, 21, 100 + 75 - 15 - 21},
                               {HotkeyGuideKeyPlace::kAlignCentre, 80, 100 - 2},  // wider than the key
                               {3, 21, 100}};
  for (const CaptionCase& c : cases) {
    const HotkeyGuideKeyPlace place{true, 100, 40, c.alignment, 75, 15, 36};
    EXPECT_EQ(UIHotkeyGuideWnd::CaptionX(place, c.textWidth), c.x) << +c.alignment << " " << c.textWidth;
    EXPECT_EQ(UIHotkeyGuideWnd::CaptionY(place), 52);
  }
  const HotkeyGuideKeyPlace tall{true, 876, 132, HotkeyGuideKeyPlace::kAlignCentre, 36, 0, 75};
  EXPECT_EQ(UIHotkeyGuideWnd::CaptionY(tall), 132 + 31);
}

TEST_F(HotkeyGuide, OnlyAPressedButtonLightsItsKeysAndOnlyOnce) {
  GuideInvalidationCounter guide;
  guide.Create(UIHotkeyGuideWnd::kWidth, UIHotkeyGuideWnd::kHeight);
  UIBasicButton* skills = ButtonOf(guide, kGuideMsgSkills);
  UIBasicButton* quests = ButtonOf(guide, kGuideMsgQuests);
  UIBasicButton* equip = ButtonOf(guide, kGuideMsgEquip);
  ASSERT_TRUE(skills && quests && equip);
  guide.invalidations = 0;

  skills->SetState(UIButton::kStateHover);
  guide.OnProcess();
  EXPECT_EQ(guide.HighlightedFunction(), UIHotkeyGuideWnd::kNoFunction);
  EXPECT_EQ(guide.invalidations, 0);

  skills->SetState(UIButton::kStatePressed);
  for (int frame = 0; frame < 5; ++frame) guide.OnProcess();
  EXPECT_EQ(guide.HighlightedFunction(), kGuideMsgSkills);
  EXPECT_EQ(guide.HighlightedKeys(), (std::vector<int32_t>{hotkeyguide::kKeyEnter}));
  EXPECT_EQ(guide.invalidations, 1);
  // Enter is lit on both its keys: the wide main one and the tall one of the keypad.
  const HotkeyGuideKey& enter = guide.Keys().at(hotkeyguide::kKeyEnter);
  EXPECT_EQ(UIHotkeyGuideWnd::KeyShapePieces(enter.second),
            (std::vector<UIHotkeyGuideWnd::Piece>{{"bt_enter2.bmp", 876, 210}}));
  EXPECT_EQ(UIHotkeyGuideWnd::KeyShapePieces(enter.first).size(), 13u);

  skills->SetState(UIButton::kStateNormal);
  quests->SetState(UIButton::kStatePressed);
  guide.OnProcess();
  EXPECT_EQ(guide.HighlightedKeys(), (std::vector<int32_t>{65, hotkeyguide::kKeyShift}));
  EXPECT_EQ(guide.invalidations, 2);

  quests->SetState(UIButton::kStateNormal);
  equip->SetState(UIButton::kStatePressed);  // a modifier without a key lights nothing
  guide.OnProcess();
  EXPECT_EQ(guide.HighlightedFunction(), kGuideMsgEquip);
  EXPECT_TRUE(guide.HighlightedKeys().empty());

  equip->SetState(UIButton::kStateNormal);
  guide.OnProcess();
  guide.OnProcess();
  EXPECT_EQ(guide.HighlightedFunction(), UIHotkeyGuideWnd::kNoFunction);
  EXPECT_TRUE(guide.HighlightedKeys().empty());
  EXPECT_EQ(guide.invalidations, 4);
}

TEST_F(HotkeyGuide, KeySettingsOpensTheBindingsOnTheirSecondTabAndCloses) {
  UIHotkeyGuideWnd* guide = Open();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(Open(), guide) << "opening it again answers the open guide";
  EXPECT_EQ(guide->GetX(), (kScreenWidth - UIHotkeyGuideWnd::kWidth) / 2);
  guide->HandleMessage(nullptr, kWndMsgCommand, UIHotkeyGuideWnd::kCmdKeySettings, 0, 0, 0);
  const auto* keys = dynamic_cast<UIHotKeyWnd*>(Manager().FindWindowById(kWindowIdKeyBinding));
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->Group(), 1);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdHotkeyGuide), nullptr);
}

TEST_F(HotkeyGuide, TheCloseButtonClosesIt) {
  UIHotkeyGuideWnd* guide = Open();
  ASSERT_NE(guide, nullptr);
  guide->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdHotkeyGuide), nullptr);
}

TEST_F(HotkeyGuide, EighteenFunctionButtonsInTwoColumnsOfSix) {
  const UIHotkeyGuideWnd* guide = Open();
  ASSERT_NE(guide, nullptr);
  ASSERT_EQ(guide->FunctionButtons().size(), static_cast<size_t>(hotkeyguide::kFunctionCount));
  const UIBasicButton* last = guide->FunctionButtons().back();
  EXPECT_EQ(last->GetId(), hotkeyguide::kFunctions[hotkeyguide::kFunctionCount - 1].messageId);
  EXPECT_EQ(last->GetX(), 26 + 246 * 2);  // children are placed in their parent
  EXPECT_EQ(last->GetY(), 310 + 30 * 5);
}

}  // namespace
