#include "core/pack/resname.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResName, LowerCasesAndHashesBytesAsSigned) {
  struct {
    const char* text;
    const char* lowered;
    uint32_t hash;
  } cases[] = {{"", "", 5381u},
               {"a", "a", 5381u * 33 + 'a'},
               {"A", "a", 5381u * 33 + 'a'},
               // Bytes from 0x80 count as negative numbers.
               {"\xC0", "\xC0", 5381u * 33 - 64},
               // Letters after a lead byte are lowered too, as the pack tools do.
               {"\xB0X", "\xB0x", (5381u * 33 - 80) * 33 + 'x'}};
  for (const auto& c : cases) {
    CResName name(c.text);
    EXPECT_STREQ(name.c_str(), c.lowered);
    EXPECT_EQ(name.Hash(), c.hash) << c.text;
  }
}

TEST(ResName, OrderIsByHashThenBytesAndLongNamesAreCut) {
  CResName a("Data\\Sprite.SPR"), b("data\\sprite.spr"), c("data\\sprite.act");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a < b || b < a);
  EXPECT_NE(a < c, c < a);
  EXPECT_EQ(a < c, a.Hash() < c.Hash());
  std::string longName(400, 'q');
  EXPECT_EQ(std::string(CResName(longName).c_str()).size(), CResName::kMaxLength);
}

}  // namespace
