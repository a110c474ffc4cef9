#pragma once
// A sound effect ("wav", default folder "wav\"): the whole wave file image in memory, as the sound
// manager hands it to the audio device. ADPCM waves and MPEG audio (inside a RIFF WAVE file or
// bare) are decoded to a 16-bit PCM wave image once, when loaded; one that does not decode fails
// its load with the box "Wave :: Cannot decode File : " and the path.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "resources/res.h"

class CWave : public CRes {
 public:
  // The kinds of wave file image, by their samples.
  enum FileType { kUnknown = 0, kPcm = 1, kAdpcm = 2, kCompressed = 13 };

  ~CWave() override { Reset(); }
  CRes* Clone() const override { return new CWave(); }
  bool Load(const char* path) override;
  void Reset() override;

  const uint8_t* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
  size_t GetSize() const { return m_data.size(); }
  // 1 when the data was decoded from the file rather than read as it is.
  int32_t IsDecoded() const { return m_decoded; }

  // The kind of a wave file image: a RIFF WAVE file by its format tag, or a bare MPEG stream.
  static FileType GetFileType(const uint8_t* image, size_t size);

 private:
  std::vector<uint8_t> m_data;
  int32_t m_decoded = 0;
};
