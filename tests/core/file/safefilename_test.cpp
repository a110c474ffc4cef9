#include "core/file/safefilename.h"

#include <gtest/gtest.h>

TEST(SafeFileName, ReplacesTheCharactersFileNamesCannotHold) {
  std::string name = "a\"b*c/d:e<f>g?h\\i|j k.l";
  MakeSafeFileName(name);
  EXPECT_EQ(name, "a_b_c_d_e_f_g_h_i_j k.l");
  std::string korean = "\xC7\xD1\xB1\xDB?";  // CP949 text keeps its bytes
  MakeSafeFileName(korean);
  EXPECT_EQ(korean, "\xC7\xD1\xB1\xDB_");
  std::string control(
      "a\tb\nc\x7F"
      "d\0e",
      9);
  MakeSafeFileName(control);
  EXPECT_EQ(control, std::string("a_b_c_d\0e", 9)) << "control bytes cannot name a file either";
}

struct PlainNameCase {
  const char* name;
  std::string text;
  bool plain;
};

class PlainFileNameTest : public ::testing::TestWithParam<PlainNameCase> {};

TEST_P(PlainFileNameTest, RefusesNamesThatLeaveTheirFolder) {
  EXPECT_EQ(IsPlainFileName(GetParam().text), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlainFileNameTest,
    ::testing::Values(PlainNameCase{"Plain", "prontera", true}, PlainNameCase{"WithDot", "new_1-1.gat", true},
                      PlainNameCase{"Korean", "\xB8\xCA\xC0\xCC\xB8\xA7", true}, PlainNameCase{"Empty", "", false},
                      PlainNameCase{"Parent", "..", false}, PlainNameCase{"ParentInside", "a..b", false},
                      PlainNameCase{"Slash", "a/b", false}, PlainNameCase{"Backslash", "a\\b", false},
                      PlainNameCase{"BackslashAsSecondByte",
                                    "\x95\x5C"
                                    "map",
                                    false},
                      PlainNameCase{"Tab", "a\tb", false}, PlainNameCase{"Delete", "a\x7F", false},
                      PlainNameCase{"Absolute", "/etc", false}),
    [](const auto& info) { return std::string(info.param.name); });
