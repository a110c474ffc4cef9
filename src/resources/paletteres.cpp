#include "resources/paletteres.h"

#include <cstring>
#include <string>

#include "core/file/file.h"
#include "core/shell/errorbox.h"

bool CPaletteRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, 0)) {
    ShowErrorBox((std::string("CPaletteRes :: Cannot find File : ") + path).c_str());
    return false;
  }
  // A shorter file is read as nothing: the entries stay zero, opaque black once converted.
  if (file.GetSize() >= sizeof m_pal) std::memcpy(m_pal, file.GetBuffer(), sizeof m_pal);
  ConvertPixelsToArgb1555(m_palette, &m_pal[0][0], 256);
  return true;
}

void ConvertPixelsToArgb1555(uint32_t* out, const uint8_t* in, int count) {
  for (int i = 0; i < count; ++i, in += 4) {
    const uint32_t b0 = in[0], b1 = in[1], b2 = in[2];
    out[i] = (b0 >= 254 && b1 <= 3 && b2 >= 254) ? 0x0421u : (0x8000u | (b0 >> 3) << 10 | (b1 >> 3) << 5 | (b2 >> 3));
  }
}
