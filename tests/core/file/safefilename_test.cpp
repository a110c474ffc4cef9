#include "core/file/safefilename.h"

#include <gtest/gtest.h>

TEST(SafeFileName, ReplacesTheCharactersFileNamesCannotHold) {
  std::string name = "a\"b*c/d:e<f>g?h\\i|j k.l";
  MakeSafeFileName(name);
  EXPECT_EQ(name, "a_b_c_d_e_f_g_h_i_j k.l");
  std::string korean = "\xC7\xD1\xB1\xDB?";  // CP949 text keeps its bytes
  MakeSafeFileName(korean);
  EXPECT_EQ(korean, "\xC7\xD1\xB1\xDB_");
}
