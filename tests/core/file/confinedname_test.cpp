// The confinement rule for names from servers, replays and scripts.
#include "core/file/confinedname.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"

namespace {

struct NameCase {
  std::string name;
  bool confined;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class ConfinedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConfinedName, StaysInItsFolderOrIsRefused) {
  EXPECT_EQ(IsConfinedName(GetParam().name), GetParam().confined);
  plat::LogCapture log;
  EXPECT_EQ(AcceptConfinedName(GetParam().name, "music"), GetParam().confined);
  // A refusal says so once, naming the use; printable even for control bytes.
  const std::vector<plat::LogLine> lines = log.Lines();
  ASSERT_EQ(lines.size(), GetParam().confined ? 0u : 1u);
  if (!GetParam().confined) {
    const std::string& note = lines[0].text;
    EXPECT_EQ(note.find("music name"), note.find("music")) << note;
    for (char c : note) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << note;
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
