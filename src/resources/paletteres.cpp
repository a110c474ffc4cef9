#include "resources/paletteres.h"

#include <cstring>
#include <string>

#include "3dlib/graphicsdevice.h"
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
