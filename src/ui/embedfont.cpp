#include "ui/embedfont.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "platform/files.h"
#include "platform/gdi.h"

namespace {

std::unique_ptr<CEmbedFont> g_embedFont;

constexpr uint16_t kEotMagic = 0x504C;
constexpr uint32_t kFlagCompressed = 0x4;
constexpr uint32_t kFlagXor = 0x10000000;
constexpr uint8_t kXorKey = 0x50;
constexpr size_t kMagicOffset = 34;

}  // namespace

bool ExtractEmbeddedFontData(const std::vector<uint8_t>& eot, std::vector<uint8_t>& font) {
  if (eot.size() < kMagicOffset + 2) return false;
  const uint32_t eotSize = LoadLE32(eot.data()), dataSize = LoadLE32(eot.data() + 4), flags = LoadLE32(eot.data() + 12);
  if (LoadLE16(eot.data() + kMagicOffset) != kEotMagic || eotSize > eot.size() || dataSize > eotSize ||
      eotSize - dataSize < kMagicOffset + 2 || (flags & kFlagCompressed)) {
    return false;
  }
  // The font data closes the file in every version of the layout.
  font.assign(eot.begin() + static_cast<ptrdiff_t>(eotSize - dataSize), eot.begin() + static_cast<ptrdiff_t>(eotSize));
  if (flags & kFlagXor) {
    for (uint8_t& b : font) b ^= kXorKey;
  }
  return !font.empty();
}

void CEmbedFont::Create() { g_embedFont = std::make_unique<CEmbedFont>(); }

void CEmbedFont::Destroy() { g_embedFont.reset(); }

CEmbedFont* CEmbedFont::Instance() { return g_embedFont.get(); }

void CEmbedFont::SetReference(const char* text) {
  if (g_embedFont && text) g_embedFont->m_reference = text;
}

std::string CEmbedFont::FontFilePath(const char* fileName) {
  // The folder is asked of the system here: start-up loads the fonts before the main window (and
  // with it the client's record of the folder) exists.
  return plat::CurrentDirectory() + "/System/Font/" + (fileName ? fileName : "");
}

int CEmbedFont::LoadFontFile(uint32_t* reference, const char* fileName) {
  const std::string path = FontFilePath(fileName);
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes)) {
    char text[512];
    // "%s 파일 없음!" (file missing)
    std::snprintf(text, sizeof text, "%s \xC6\xC4\xC0\xCF \xBE\xF8\xC0\xBD!", path.c_str());
    ShowErrorBox(text, MB_OK);
    // The client cannot start without it: a launcher or script must see a failure.
    std::exit(EXIT_FAILURE);
  }
  if (reference) *reference = 0;
  std::vector<uint8_t> font;
  if (!ExtractEmbeddedFontData(bytes, font)) return -1;
  if (plat::AddPrivateFont(font.data(), font.size(), fileName, nullptr) == 0) return -1;
  if (reference) *reference = 1;
  return 1;
}
