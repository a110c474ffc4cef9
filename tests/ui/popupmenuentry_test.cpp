// The pop-up menu line keeps what its owner gave it, and two lines are equal only in both.
#include "ui/popupmenuentry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PopupMenuEntries, KeepTheirTextAndId) {
  const std::vector<PopupMenuEntry> menu{{"Kick", 126}, {"Whisper", 129}};
  EXPECT_EQ(menu[1].m_text, "Whisper");
  EXPECT_EQ(menu[0].m_id, 126);
  EXPECT_EQ(menu[0], PopupMenuEntry("Kick", 126));
  EXPECT_FALSE(menu[0] == menu[1]);
  EXPECT_FALSE(menu[0] == PopupMenuEntry("Kick", 129));
}

}  // namespace
