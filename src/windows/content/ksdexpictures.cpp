#include "windows/content/ksdexpictures.h"

#include "ui/controls/controlbitmap.h"
#include "ui/uipath.h"

namespace ksdexpictures {

std::string Path(const std::string& name) {
  return std::string(kUIFolder) + "basic_interface\\ksdexsystem\\renewal\\" + name;
}

CBitmapRes* Picture(const std::string& name) { return LoadUIBitmap(Path(name)); }

}  // namespace ksdexpictures
