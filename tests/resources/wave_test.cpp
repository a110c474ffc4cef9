// Sound effect files.
#include "resources/wave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/msgbox.h"
#include "support/temp_dir.h"
#include "support/wave_writers.h"

namespace {

using kestest::MakeWave;

class WaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetMessageBoxService(&boxes);
    std::filesystem::create_directories(dir.File("data/wav"));
  }
  void TearDown() override { plat::SetMessageBoxService(nullptr); }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/wav/" + name), bytes));
  }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  plat::ScriptedMessageBox boxes;
};

TEST_F(WaveTest, PcmStaysByteForByte) {
  std::string file = MakeWave(1, 16, 2, "", std::string("\x01\x02\x03\x04", 4), true);
  Write("pcm.wav", file);
  CWave wave;
  ASSERT_TRUE(wave.Load("wav\\pcm.wav"));
  ASSERT_EQ(wave.GetSize(), file.size());
  EXPECT_EQ(std::memcmp(wave.GetData(), file.data(), file.size()), 0);
  EXPECT_EQ(wave.IsDecoded(), 0);
  wave.Reset();
  EXPECT_EQ(wave.GetData(), nullptr);
}

TEST_F(WaveTest, AdpcmIsDecodedToPcmOnce) {
  // One IMA ADPCM block: the first sample 1000 in its header, then 64 samples of nibble 0, which
  // at step index 0 change nothing.
  std::string block("\xE8\x03", 2);  // 1000
  block += std::string("\0\0", 2);
  block += std::string(32, '\0');
  const std::string extra("\x02\x00\x41\x00", 4);  // extension size 2, 65 samples per block
  Write("ima.wav", MakeWave(0x11, 4, 36, extra, block));
  CWave wave;
  ASSERT_TRUE(wave.Load("wav\\ima.wav"));
  EXPECT_EQ(wave.IsDecoded(), 1);
  ASSERT_EQ(wave.GetSize(), 44u + 65 * 2);
  EXPECT_EQ(CWave::GetFileType(wave.GetData(), wave.GetSize()), CWave::kPcm);
  const uint8_t* samples = wave.GetData() + 44;
  for (int i = 0; i < 65; ++i) EXPECT_EQ(static_cast<int16_t>(samples[2 * i] | samples[2 * i + 1] << 8), 1000) << i;
}

TEST_F(WaveTest, MissingFileShowsItsBox) {
  CWave wave;
  EXPECT_FALSE(wave.Load("wav\\none.wav"));
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_EQ(shown[0].text, "Wave :: Cannot find File : wav\\none.wav");
}

TEST(WaveFileType, ByFormatTagWithinTheImage) {
  const struct {
    std::string bytes;
    CWave::FileType type;
  } cases[] = {
      {MakeWave(1, 8, 1, "", "x"), CWave::kPcm},
      {MakeWave(2, 4, 256, "", ""), CWave::kAdpcm},
      {MakeWave(0x55, 0, 1, "", ""), CWave::kCompressed},
      {MakeWave(3, 32, 4, "", ""), CWave::kUnknown},
      {"ID3\x03", CWave::kCompressed},
      {std::string("\xFF\xFB\x90\x00", 4), CWave::kCompressed},
      {"RIFF\x04\0\0\0WAVE", CWave::kUnknown},
      {std::string("RIFF\0\0\0\0WAVELIST\xFF\xFF\xFF\x7F", 20), CWave::kUnknown},  // chunk beyond the file
      {MakeWave(1, 8, 1, "", "").substr(0, 21), CWave::kUnknown},                    // format chunk cut short
      {"", CWave::kUnknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CWave::GetFileType(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()), c.type);
  }
}

}  // namespace
