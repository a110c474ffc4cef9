// Sound effect files.
#include "resources/wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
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

// The 16-bit samples of a PCM wave image made by the decoder, with its channel count and rate.
struct Pcm {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;
};
Pcm ReadPcm(const CWave& wave) {
  Pcm pcm;
  const uint8_t* d = wave.GetData();
  if (!d || wave.GetSize() < 44) return pcm;
  pcm.channels = d[22] | d[23] << 8;
  pcm.rate = d[24] | d[25] << 8 | d[26] << 16 | d[27] << 24;
  for (size_t at = 44; at + 1 < wave.GetSize(); at += 2) {
    pcm.samples.push_back(static_cast<int16_t>(d[at] | d[at + 1] << 8));
  }
  return pcm;
}

std::string TestSound(const char* name) { return kestest::ReadTextFile(std::string(KES_TEST_SOUND_DIR "/") + name); }

struct MpegCase {
  const char* name;
  const char* sound;
  int riffTag;  // 0: the bare frames
};
void PrintTo(const MpegCase& c, std::ostream* os) { *os << c.name; }

class MpegWave : public WaveTest, public ::testing::WithParamInterface<MpegCase> {};

// Compressed sound effects are decoded when they load, since the mixer plays only plain samples:
// half a second of 440 Hz comes back as about 440 zero crossings at the stream's own rate.
TEST_P(MpegWave, DecodesToPlainSamplesWhenLoaded) {
  const std::string frames = TestSound(GetParam().sound);
  ASSERT_GT(frames.size(), 1000u);
  const std::string file =
      GetParam().riffTag ? MakeWave(static_cast<uint16_t>(GetParam().riffTag), 0, 1, "", frames) : frames;
  Write("tone.wav", file);
  ASSERT_EQ(CWave::GetFileType(reinterpret_cast<const uint8_t*>(file.data()), file.size()), CWave::kCompressed);
  CWave wave;
  ASSERT_TRUE(wave.Load("wav\\tone.wav"));
  EXPECT_TRUE(boxes.Seen().empty());
  EXPECT_EQ(wave.IsDecoded(), 1);
  EXPECT_EQ(CWave::GetFileType(wave.GetData(), wave.GetSize()), CWave::kPcm);
  const Pcm pcm = ReadPcm(wave);
  EXPECT_EQ(pcm.channels, 1);
  EXPECT_EQ(pcm.rate, 22050);
  // Encoders add a frame or two of delay and padding.
  EXPECT_GE(pcm.samples.size(), 11025u);
  EXPECT_LE(pcm.samples.size(), 11025u + 3 * 1152);
  // Crossings between clear half waves: the coding noise around zero does not count.
  int crossings = 0;
  int sign = 0;
  int16_t peak = 0;
  for (int16_t sample : pcm.samples) {
    peak = std::max(peak, sample);
    int now = sample > 1000 ? 1 : sample < -1000 ? -1 : 0;
    if (now != 0 && sign != 0 && now != sign) ++crossings;
    if (now != 0) sign = now;
  }
  EXPECT_NEAR(crossings, 440, 40);
  EXPECT_GT(peak, 3000);
}

INSTANTIATE_TEST_SUITE_P(Streams, MpegWave,
                         ::testing::Values(MpegCase{"LayerThreeInRiff", "tone.mp3", 0x55},
                                           MpegCase{"LayerThreeBare", "tone.mp3", 0},
                                           MpegCase{"LayerTwoInRiff", "tone.mp2", 0x50},
                                           MpegCase{"LayerTwoBare", "tone.mp2", 0}));

// A compressed file that does not decode would never play: its load fails, with a box.
TEST_F(WaveTest, CompressedFileThatDoesNotDecodeFailsItsLoad) {
  const std::string junk = std::string("\xFF\xFB\x90\x00", 4) + std::string(600, '\x5A');
  for (const std::string& file : {junk, MakeWave(0x55, 0, 1, "", junk), MakeWave(0x55, 0, 1, "", ""),
                                  std::string("ID3\x03\0\0\0\0\0\x05", 10) + "12345"}) {
    Write("junk.wav", file);
    CWave wave;
    EXPECT_FALSE(wave.Load("wav\\junk.wav"));
    EXPECT_EQ(wave.GetData(), nullptr);
    auto shown = boxes.TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Wave :: Cannot decode File : wav\\junk.wav");
  }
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
