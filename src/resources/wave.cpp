#include "resources/wave.h"

#include <cstring>
#include <string>

#include "core/errorbox.h"
#include "core/file.h"
#include "platform/audio.h"

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Wave format tags.
constexpr uint16_t kTagPcm = 0x0001;
constexpr uint16_t kTagMsAdpcm = 0x0002;
constexpr uint16_t kTagImaAdpcm = 0x0011;
constexpr uint16_t kTagMpeg = 0x0050;
constexpr uint16_t kTagMpegLayer3 = 0x0055;

}  // namespace

CWave::FileType CWave::GetFileType(const uint8_t* image, size_t size) {
  if (!image) return kUnknown;
  if (size >= 3 && std::memcmp(image, "ID3", 3) == 0) return kCompressed;
  if (size >= 2 && image[0] == 0xFF && (image[1] & 0xE0) == 0xE0) return kCompressed;
  if (size < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) return kUnknown;
  // Walk the chunks, each bounded by the image, to the format chunk.
  size_t at = 12;
  while (size - at >= 8) {
    uint32_t chunkSize = ReadU32(image + at + 4);
    if (std::memcmp(image + at, "fmt ", 4) == 0) {
      if (chunkSize < 2 || size - at - 8 < 2) return kUnknown;
      uint16_t tag = static_cast<uint16_t>(image[at + 8] | image[at + 9] << 8);
      switch (tag) {
        case kTagPcm: return kPcm;
        case kTagMsAdpcm:
        case kTagImaAdpcm: return kAdpcm;
        case kTagMpeg:
        case kTagMpegLayer3: return kCompressed;
        default: return kUnknown;
      }
    }
    uint64_t next = static_cast<uint64_t>(at) + 8 + chunkSize + (chunkSize & 1);
    if (next > size) break;
    at = static_cast<size_t>(next);
  }
  return kUnknown;
}

bool CWave::Load(const char* path) {
  CFile file;
  if (!file.Open(path, 0)) {
    std::string text = std::string("Wave :: Cannot find File : ") + (path ? path : "");
    ShowErrorBox(text.c_str(), MB_OK);
    return false;
  }
  Reset();
  std::vector<uint8_t> bytes(file.GetBuffer(), file.GetBuffer() + file.GetSize());
  file.Close();
  if (GetFileType(bytes.data(), bytes.size()) == kAdpcm) {
    // Decoded once here, so that every play starts from plain samples. A file that cannot be
    // decoded loads empty and plays nothing, as a failed decompression would.
    m_decoded = 1;
    std::vector<uint8_t> pcm;
    if (plat::DecodeAdpcmWave(bytes.data(), bytes.size(), pcm)) m_data.swap(pcm);
    return true;
  }
  // Plain PCM, and compressed streams that the audio device decodes when it plays them.
  m_data.swap(bytes);
  return true;
}

void CWave::Reset() {
  m_data.clear();
  m_data.shrink_to_fit();
  m_decoded = 0;
}
