// Where a window that opens by itself goes among the open windows: a table of the windows open, the
// place the new one wants and the place it gets, on the demo's 1024 x 768 screen.
#include "ui/windowplacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kW = 1024, kH = 768;

struct PlaceCase {
  const char* name;
  std::vector<PlaceRect> open;
  PlaceRect wanted;
  std::optional<PlaceRect> last;
  PlaceRect got;
};

class WindowPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlacement, TheNewWindowGetsItsPlace) {
  const PlaceCase& c = GetParam();
  const PlaceRect got = PlaceApart(c.wanted, c.open, kW, kH, c.last);
  EXPECT_EQ(got, c.got) << got.x << " " << got.y << " " << got.width << " " << got.height;
  // The place found is on the screen; a place found among free ones covers no open window.
  EXPECT_GE(got.x, 0);
  EXPECT_GE(got.y, 0);
  EXPECT_LE(got.x + got.width, kW);
  EXPECT_LE(got.y + got.height, kH);
}

// The demo's arrival: the basic window at the top left, its button bar and menu icons under it,
// the shortcut bar at the top right, the chat at the bottom left.
const std::vector<PlaceRect> kArrival = {
    {0, 0, 280, 134}, {0, 134, 280, 24}, {0, 158, 280, 200}, {600, 0, 424, 40}, {0, 622, 600, 146}};

INSTANTIATE_TEST_SUITE_P(
    Ui, WindowPlacement,
    testing::Values(
        PlaceCase{"NothingOpenKeepsItsPlace", {}, {372, 324, 280, 120}, std::nullopt, {372, 324, 280, 120}},
        PlaceCase{"AFreePlaceIsKept", kArrival, {372, 324, 280, 120}, std::nullopt, {372, 324, 280, 120}},
        // Touching the window beside it is not covering it.
        PlaceCase{"TouchingIsNotCovering", kArrival, {280, 158, 200, 100}, std::nullopt, {280, 158, 200, 100}},
        // A whisper window wanting the menu icons' place goes the shortest way out: under them
        // (beside them, at x 280, is further).
        PlaceCase{"TheNearestFreePlace", kArrival, {10, 250, 300, 150}, std::nullopt, {10, 358, 300, 150}},
        // Under the shortcut bar rather than over it.
        PlaceCase{"UnderTheBarItWouldCover", kArrival, {700, 20, 300, 100}, std::nullopt, {700, 40, 300, 100}},
        // A second box wanting the first one's middle place goes the shortest way out of it.
        PlaceCase{"TheSecondBoxLeavesTheFirst",
                  {{372, 294, 280, 180}},
                  {372, 324, 280, 120},
                  std::nullopt,
                  {372, 474, 280, 120}},
        // A window too large for any free place on a full screen cascades from the last placed.
        PlaceCase{"AFullScreenCascadesFromTheLast",
                  {{0, 0, 1024, 700}},
                  {100, 100, 300, 200},
                  PlaceRect{200, 150, 300, 200},
                  {224, 174, 300, 200}},
        PlaceCase{"TheCascadeStartsAgainAtTheCorner",
                  {{0, 0, 1024, 700}},
                  {100, 100, 300, 200},
                  PlaceRect{700, 550, 300, 200},
                  {24, 24, 300, 200}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(WindowPlacementRects, OverlapNeedsASharedPixel) {
  EXPECT_TRUE(RectsOverlap({0, 0, 10, 10}, {9, 9, 10, 10}));
  EXPECT_FALSE(RectsOverlap({0, 0, 10, 10}, {10, 0, 10, 10}));
  EXPECT_FALSE(RectsOverlap({0, 0, 10, 10}, {0, 10, 10, 10}));
  EXPECT_FALSE(RectsOverlap({0, 0, 0, 10}, {0, 0, 10, 10})) << "an empty rectangle covers nothing";
}

}  // namespace
