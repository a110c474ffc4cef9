#include "resources/wave.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/file/file.h"
#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "platform/audio.h"

namespace {

// Wave format tags.
constexpr uint16_t kTagPcm = 0x0001;
constexpr uint16_t kTagMsAdpcm = 0x0002;
constexpr uint16_t kTagImaAdpcm = 0x0011;
constexpr uint16_t kTagMpeg = 0x0050;
constexpr uint16_t kTagMpegLayer3 = 0x0055;

}  // namespace

namespace {

// The samples of a RIFF WAVE image: the body of its "data" chunk, cut to what the image holds.
bool FindDataChunk(const uint8_t* image, size_t size, const uint8_t*& data, size_t& length) {
  if (!image || size < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) {
    return false;
  }
  LEReader reader(image + 12, size - 12);
  for (;;) {
    const uint8_t* id = reader.Take(4);
    uint32_t chunkSize = 0;
    if (!id || !reader.U32(chunkSize)) return false;
    if (std::memcmp(id, "data", 4) == 0) {
      length = std::min<size_t>(chunkSize, reader.Remaining());
      data = reader.Take(length);
      return data != nullptr && length > 0;
    }
    if (!reader.Take(static_cast<size_t>(chunkSize) + (chunkSize & 1))) return false;
  }
}

bool RefuseUndecodable(const char* path) {
  std::string text = std::string("Wave :: Cannot decode File : ") + (path ? path : "");
  ShowErrorBox(text.c_str(), MB_OK);
  return false;
}

}  // namespace

CWave::FileType CWave::GetFileType(const uint8_t* image, size_t size) {
  if (!image) return kUnknown;
  if (size >= 3 && std::memcmp(image, "ID3", 3) == 0) return kCompressed;
  if (size >= 2 && image[0] == 0xFF && (image[1] & 0xE0) == 0xE0) return kCompressed;
  if (size < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) return kUnknown;
  // Walk the chunks, each bounded by the image, to the format chunk.
  LEReader reader(image + 12, size - 12);
  for (;;) {
    const uint8_t* id = reader.Take(4);
    uint32_t chunkSize = 0;
    uint16_t tag = 0;
    if (!id || !reader.U32(chunkSize)) return kUnknown;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (chunkSize < 2 || !reader.U16(tag)) return kUnknown;
      switch (tag) {
        case kTagPcm: return kPcm;
        case kTagMsAdpcm:
        case kTagImaAdpcm: return kAdpcm;
        case kTagMpeg:
        case kTagMpegLayer3: return kCompressed;
        default: return kUnknown;
      }
    }
    if (!reader.Take(static_cast<size_t>(chunkSize) + (chunkSize & 1))) return kUnknown;
  }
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
  // Compressed samples are decoded once here, so that every play starts from plain samples (the
  // mixer plays nothing else). A file that does not decode fails its load with a box: it would
  // never play.
  const FileType type = GetFileType(bytes.data(), bytes.size());
  if (type == kAdpcm || type == kCompressed) {
    std::vector<uint8_t> pcm;
    bool decoded;
    if (type == kAdpcm) {
      decoded = plat::DecodeAdpcmWave(bytes.data(), bytes.size(), pcm);
    } else {
      // MPEG inside a RIFF WAVE file keeps its frames in the data chunk; bare MPEG is all frames.
      const uint8_t* frames = bytes.data();
      size_t length = bytes.size();
      if (std::memcmp(bytes.data(), "RIFF", 4) == 0 && !FindDataChunk(bytes.data(), bytes.size(), frames, length)) {
        return RefuseUndecodable(path);
      }
      decoded = plat::DecodeMpegAudio(frames, length, pcm);
    }
    if (!decoded) return RefuseUndecodable(path);
    m_data.swap(pcm);
    m_decoded = 1;
    return true;
  }
  m_data.swap(bytes);
  return true;
}

void CWave::Reset() {
  m_data.clear();
  m_data.shrink_to_fit();
  m_decoded = 0;
}
