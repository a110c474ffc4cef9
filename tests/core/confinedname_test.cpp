// The confinement rule for names from servers, replays and scripts.
#include "core/confinedname.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
  std::string name;
  bool confined;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class ConfinedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConfinedName, StaysInItsFolderOrIsRefused) {
  EXPECT_EQ(IsConfinedName(GetParam().name), GetParam().confined);
  testing::internal::CaptureStderr();
  EXPECT_EQ(AcceptConfinedName(GetParam().name, "music"), GetParam().confined);
  const std::string note = testing::internal::GetCapturedStderr();
  // A refusal says so once, naming the use; printable even for control bytes.
  EXPECT_EQ(note.empty(), GetParam().confined) << note;
  if (!GetParam().confined) {
    EXPECT_EQ(note.find("music name"), note.find("music"));
    EXPECT_EQ(note.find('\n'), note.size() - 1);
    for (char c : note.substr(0, note.size() - 1)) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ConfinedName,
    testing::Values(NameCase{"prontera.rsw", true}, NameCase{"bgm\\01.mp3", true}, NameCase{"", true},
                    NameCase{"a..b.wav", true}, NameCase{"..x\\y.wav", true}, NameCase{".\\here.wav", true},
                    NameCase{"\xC0\xAF\xC0\xFA\\x.bmp", true},  // CP949 letters
                    NameCase{"..\\..\\secret.rsw", false}, NameCase{"bgm/../../../etc/passwd.mp3", false},
                    NameCase{"bgm\\..", false}, NameCase{"..", false}, NameCase{"a\\..\\..\\b", false},
                    NameCase{"\\windows\\x.wav", false}, NameCase{"/etc/passwd", false},
                    NameCase{"C:\\x.rsw", false}, NameCase{"c:x.rsw", false},
                    NameCase{std::string("map\0.rsw", 8), false}, NameCase{"map\n.rsw", false},
                    NameCase{"tab\t.wav", false}, NameCase{"del\x7F.wav", false}));

}  // namespace
