// scripts/gen-packet-lengths.py: the committed length table and id header are what the generator
// writes from the committed packet list, and a list with a fault is refused with the line named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/generator_run.h"

namespace {

constexpr const char* kPacketLengthsGenerator = "gen-packet-lengths.py";

TEST(GenPacketLengths, TheCommittedFilesAreWhatTheListGives) {
  const struct {
    std::vector<std::string> args;
    const char* file;
  } outputs[] = {{{}, "src/network/packetlengthdata.cpp"}, {{"--ids"}, "src/network/packetids.h"}};
  for (const auto& output : outputs) {
    const kestest::GeneratorResult result = kestest::RunGenerator(kPacketLengthsGenerator, output.args);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.out, kestest::SourceFileText(output.file))
        << "run scripts/gen-packet-lengths.py --write after editing src/network/packetlengths.tsv";
  }
}

TEST(GenPacketLengths, NeighbouringIdsOfOneEntryShareARow) {
  const std::string ordered =
      "# comment\n\n"
      "0099\tBroadcast\tvariable\t4\t0\tgame\n"
      "085A\t-\tfixed\t6\t1\t-\n"
      "085B\tChallenge\tfixed\t6\t1\tlogin,game\n";
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kPacketLengthsGenerator, ordered);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("// 3 ids: 2 fixed-length, 1 variable-length, 2 recorded in replays."), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("    {0x099, 0x099, -1, 4, 0},\n    {0x85A, 0x85B, 6, 6, 1},\n};"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("    {0x0099, 2, \"kPacketBroadcast\"},\n    {0x085A, 0, \"kPacket085A\"},\n"
                            "    {0x085B, 3, \"kPacketChallenge\"},\n"),
            std::string::npos)
      << result.out;
}

TEST(GenPacketLengths, EveryIdGetsItsConstant) {
  const std::string ordered = "0099\tBroadcast\tvariable\t4\t0\tgame\n085A\t-\tfixed\t6\t1\t-\n";
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kPacketLengthsGenerator, ordered, {"--ids"});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("inline constexpr uint16_t kPacketBroadcast = 0x0099;\n"
                            "inline constexpr uint16_t kPacket085A = 0x085A;\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("inline constexpr uint16_t kPacketIdEnd = 0x085B;"), std::string::npos) << result.out;
}

struct PacketLengthsFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenPacketLengthsFaults : public testing::TestWithParam<PacketLengthsFault> {};

TEST_P(GenPacketLengthsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kPacketLengthsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenPacketLengthsFaults,
    testing::Values(
        PacketLengthsFault{"UnknownKind", "0064\tA\tfixed\t2\t0\t-\n0065\tB\tsized\t2\t0\t-\n", "line 2"},
        PacketLengthsFault{"SpacesForTabs", "0064 A fixed 2 0 -\n", "line 1"},
        PacketLengthsFault{"BadId", "006G\tA\tfixed\t2\t0\t-\n", "bad id: '006G'"},
        PacketLengthsFault{"Falling", "0066\tA\tfixed\t2\t0\t-\n0065\tB\tfixed\t2\t0\t-\n",
                           "line 2: id 0x65 is not above"},
        PacketLengthsFault{"IdTwice", "0064\tA\tfixed\t2\t0\t-\n0064\tB\tvariable\t4\t0\t-\n", "id 0x64 is not above"},
        PacketLengthsFault{"BadName", "0064\tmapLoaded\tfixed\t2\t0\t-\n", "bad name: 'mapLoaded'"},
        PacketLengthsFault{"NameTwice", "0064\tA\tfixed\t2\t0\t-\n0065\tA\tfixed\t2\t0\t-\n",
                           "name 'A' already names id 0x64"},
        PacketLengthsFault{"NeutralNameTaken", "0064\t0065\tfixed\t2\t0\t-\n0065\t-\tfixed\t2\t0\t-\n", "bad name"},
        PacketLengthsFault{"UnknownTable", "0064\tA\tfixed\t2\t0\tlogin,chat\n", "unknown handler table: 'chat'"}),
    [](const testing::TestParamInfo<PacketLengthsFault>& info) { return std::string(info.param.name); });

}  // namespace
