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

// The hash is taken many bytes a step: every length, so that every mix of whole steps and single
// bytes is met, must give what the byte-by-byte definition gives.
TEST(ResName, LowerAndHashMatchTheByteLoopAtEveryLength) {
  std::string source;
  for (int i = 0; i < 80; ++i) source += static_cast<char>("AbZz@[`{\xB0\xC1\x80\xFFMq09"[i % 16]);
  for (size_t length = 0; length <= source.size(); ++length) {
    const std::string text = source.substr(0, length);
    std::string lowered = text;
    uint32_t hash = 5381;
    for (char& c : lowered) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)));
    }
    CResName name(text);
    EXPECT_EQ(name.c_str(), lowered) << length;
    EXPECT_EQ(name.Hash(), hash) << length;
    std::string inPlace = text;
    EXPECT_EQ(CResName::LowerAndHash(inPlace.data(), length, inPlace.data()), hash) << length;
    EXPECT_EQ(inPlace, lowered) << length;
  }
}

}  // namespace
