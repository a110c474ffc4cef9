#include "hotkeyguideart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "flatpicture.h"
#include "platform/files.h"
#include "windows/content/hotkeyguidekeys.h"

namespace {

constexpr uint32_t kGuideArtPaper = 0xF4F1E8;
constexpr uint32_t kGuideArtBand = 0xC9B48A;
constexpr uint32_t kGuideArtRim = 0x5A4A30;
constexpr uint32_t kGuideArtKeyFace = 0xFFFFFF;
constexpr uint32_t kGuideArtKeyEdge = 0x9C9384;
constexpr uint32_t kGuideArtLit = 0x7FD4FF;
constexpr uint32_t kGuideArtLitEdge = 0x2E7CC0;

using GuideArtPicture = demoart::FlatPicture;

// The keyboard: the title band, every key's face where the layout places it, the function list's
// panel and the notes' strips.
GuideArtPicture GuideArtBackground() {
  GuideArtPicture p(934, 498, kGuideArtPaper);
  p.Fill(0, 0, 934, 17, kGuideArtBand);
  for (const auto& [code, key] : hotkeyguide::MakeKeyLayout("")) {
    for (const HotkeyGuideKeyPlace* place : {&key.first, &key.second}) {
      if (!place->shown) continue;
      p.Fill(place->x, place->y, place->x + place->width, place->y + place->height, kGuideArtKeyFace);
      p.Frame(place->x, place->y, place->x + place->width, place->y + place->height, kGuideArtKeyEdge);
    }
  }
  p.Frame(16, 302, 760, 492, kGuideArtKeyEdge);
  p.Frame(0, 0, 934, 498, kGuideArtRim);
  return p;
}

// A lit key: a light face with a darker rim on the sides the piece closes.
GuideArtPicture GuideArtLit(int w, int h, bool left, bool right) {
  GuideArtPicture p(w, h, kGuideArtLit);
  p.Fill(0, 0, w, 2, kGuideArtLitEdge);
  p.Fill(0, h - 2, w, h, kGuideArtLitEdge);
  if (left) p.Fill(0, 0, 2, h, kGuideArtLitEdge);
  if (right) p.Fill(w - 2, 0, w, h, kGuideArtLitEdge);
  return p;
}

GuideArtPicture GuideArtButton(int look) {
  const uint32_t faces[] = {0xD8CCB0, 0xEADFC4, 0xB8A886};
  GuideArtPicture p(140, 24, faces[look]);
  p.Frame(0, 0, 140, 24, kGuideArtRim);
  if (look == 2) p.Frame(1, 1, 139, 23, kGuideArtRim);
  return p;
}

}  // namespace

bool WriteHotkeyGuideArt(const std::string& interface) {
  const std::string dir = interface + "/hotkey_guide";
  if (!plat::CreateDirectories(dir)) return false;
  bool ok = true;
  auto put = [&](const std::string& name, const GuideArtPicture& p) {
    ok = ok && demoart::Write(dir + "/" + name, p.Bmp());
  };
  put("bg_shortcuts.bmp", GuideArtBackground());
  put("bt_keyboard.bmp", GuideArtLit(36, 36, true, true));
  put("bt_enter2.bmp", GuideArtLit(36, 75, true, true));
  put("bt_left.bmp", GuideArtLit(6, 36, true, false));
  put("bt_mid.bmp", GuideArtLit(6, 36, false, false));
  put("bt_right.bmp", GuideArtLit(6, 36, false, true));
  const char* const looks[] = {"normal", "over", "press"};
  for (int look = 0; look < 3; ++look) {
    put(std::string("bt_keysettings_") + looks[look] + ".bmp", GuideArtButton(look));
  }
  return ok;
}
