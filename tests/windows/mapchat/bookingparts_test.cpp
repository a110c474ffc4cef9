// The level the booking forms read from their edit: digits only, read whole and held at the largest
// 32-bit value, so that the forms' range checks see every number the player typed.
#include "windows/mapchat/bookingparts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"

namespace {

struct TypedCase {
  const char* name;
  const char* typed;
  std::optional<int32_t> level;
};

class BookingTypedLevel : public kestest::UiHarness, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(BookingTypedLevel, ReadsDigitsWholeAndRefusesTheRest) {
  // An edit of the default length: the forms' own holds five characters, too few to pass 32 bits.
  auto* form = AddWindow("form", 10, 10, 360, 350);
  auto* edit = new UIEditCtrl();
  edit->Create(120, 16);
  form->AddChild(edit);
  edit->SetText(GetParam().typed);
  ASSERT_STREQ(edit->GetText(), GetParam().typed);
  EXPECT_EQ(bookingparts::TypedLevel(edit), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookingTypedLevel,
    ::testing::Values(TypedCase{"Level", "85", 85}, TypedCase{"Empty", "", 0},
                      TypedCase{"PastSixteenBits", "65537", 65537},
                      TypedCase{"PastThirtyTwoBits", "99999999999", std::numeric_limits<int32_t>::max()},
                      TypedCase{"Letters", "8a", std::nullopt}, TypedCase{"Sign", "-5", std::nullopt},
                      TypedCase{"Space", " 5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BookingTypedLevelWithoutEdit, IsZero) { EXPECT_EQ(bookingparts::TypedLevel(nullptr), 0); }

}  // namespace
