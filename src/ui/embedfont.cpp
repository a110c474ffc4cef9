#include "ui/embedfont.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "core/syslib/singleton.h"
#include "platform/files.h"
#include "platform/gdi.h"

namespace {

constexpr uint16_t kEotMagic = 0x504C;
constexpr uint32_t kFlagCompressed = 0x4;
constexpr uint32_t kFlagXor = 0x10000000;
constexpr uint8_t kXorKey = 0x50;
constexpr size_t kMagicOffset = 34;
constexpr size_t kHeadBytes = kMagicOffset + 2;

}  // namespace

namespace {

// Where the font data lies in an embedded-font file and whether it is masked; false for data that
// is no usable embedded font.
// `head` holds the file's first bytes (at least the header's), fileSize its whole size.
bool FindFontData(const std::vector<uint8_t>& head, uint64_t fileSize, size_t& begin, size_t& end, bool& masked) {
  if (head.size() < kHeadBytes || fileSize < head.size()) return false;
  const uint32_t eotSize = LoadLE32(head.data()), dataSize = LoadLE32(head.data() + 4),
                 flags = LoadLE32(head.data() + 12);
  if (LoadLE16(head.data() + kMagicOffset) != kEotMagic || eotSize > fileSize || dataSize > eotSize ||
      eotSize - dataSize < kMagicOffset + 2 || (flags & kFlagCompressed) || dataSize == 0) {
    return false;
  }
  // The font data closes the file in every version of the layout.
  begin = eotSize - dataSize;
  end = eotSize;
  masked = (flags & kFlagXor) != 0;
  return true;
}

void Unmask(uint8_t* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes[i] ^= kXorKey;
}

}  // namespace

bool ExtractEmbeddedFontData(const std::vector<uint8_t>& eot, std::vector<uint8_t>& font) {
  size_t begin = 0, end = 0;
  bool masked = false;
  if (!FindFontData(eot, eot.size(), begin, end, masked)) return false;
  font.assign(eot.begin() + static_cast<ptrdiff_t>(begin), eot.begin() + static_cast<ptrdiff_t>(end));
  if (masked) Unmask(font.data(), font.size());
  return true;
}

bool ExtractEmbeddedFontDataInPlace(std::vector<uint8_t>& bytes) {
  size_t begin = 0, end = 0;
  bool masked = false;
  if (!FindFontData(bytes, bytes.size(), begin, end, masked)) return false;
  bytes.resize(end);
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(begin));
  if (masked) Unmask(bytes.data(), bytes.size());
  return true;
}

// The one object lives in the process's singleton slot, so the table of app destroys it with the
// other managers at the latest.
void CEmbedFont::Create() {
  CSingleton<CEmbedFont>::DestroyInstance();
  CSingleton<CEmbedFont>::CreateInstance();
}

void CEmbedFont::Destroy() { CSingleton<CEmbedFont>::DestroyInstance(); }

CEmbedFont* CEmbedFont::Instance() { return CSingleton<CEmbedFont>::GetInstance(); }

void CEmbedFont::SetReference(const char* text) {
  if (CEmbedFont* font = Instance(); font && text) font->m_reference = text;
}

std::string CEmbedFont::FontFilePath(const char* fileName) {
  // The folder is asked of the system here: start-up loads the fonts before the main window (and
  // with it the client's record of the folder) exists.
  return plat::CurrentDirectory() + "/System/Font/" + (fileName ? fileName : "");
}

int CEmbedFont::LoadFontFile(uint32_t* reference, const char* fileName) {
  const std::string path = FontFilePath(fileName);
  std::vector<uint8_t> head;
  uint64_t fileSize = 0;
  if (!plat::ReadFileHead(path, kHeadBytes, head, fileSize)) {
    char text[512];
    // "%s 파일 없음!" (file missing)
    std::snprintf(text, sizeof text, "%s \xC6\xC4\xC0\xCF \xBE\xF8\xC0\xBD!", path.c_str());
    ShowErrorBox(text, MB_OK);
    // The client cannot start without it: a launcher or script must see a failure.
    std::exit(EXIT_FAILURE);
  }
  if (reference) *reference = 0;
  size_t begin = 0, end = 0;
  bool masked = false;
  if (!FindFontData(head, fileSize, begin, end, masked)) return -1;
  // The nine files hold megabytes that a start would otherwise read and fault in before its first
  // frame; the font cache asks for a face only when a text uses it. The file's buffer becomes the
  // font's and is handed over.
  plat::AddPrivateFontLater(fileName ? fileName : "", [path](std::vector<uint8_t>& data) {
    return plat::ReadWholeFile(path, data) && ExtractEmbeddedFontDataInPlace(data);
  });
  if (reference) *reference = 1;
  return 1;
}
