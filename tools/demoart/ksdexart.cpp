#include "ksdexart.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "figure.h"
#include "flatpicture.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kKsdexArtKey = 0xFF00FF;
constexpr uint32_t kKsdexArtRim = 0x42507A;
constexpr uint32_t kKsdexArtPaper = 0xEEF1F8;
constexpr uint32_t kKsdexArtBand = 0x9AA8D0;
constexpr uint32_t kKsdexArtInk = 0x1E2A4A;

using KsdexArtPicture = demoart::FlatPicture;

// The list: a title band, the tab row's strip, six row panels and the bottom strip.
KsdexArtPicture KsdexListBackground() {
  KsdexArtPicture p(309, 416, kKsdexArtPaper);
  p.Fill(0, 0, 309, 17, kKsdexArtBand);
  p.Text("KSDEX", 8, 5, kKsdexArtInk);
  p.Fill(10, 60, 299, 86, 0xDCE2F0);
  for (int r = 0; r < 6; ++r) p.Frame(12, 119 + 44 * r, 297, 161 + 44 * r, 0xB8C2DC);
  p.Fill(0, 386, 309, 416, 0xDCE2F0);
  p.Frame(0, 0, 309, 416, kKsdexArtRim);
  return p;
}

// The letter: the title band, the sender and title lines, the body's box and the attachment row.
KsdexArtPicture KsdexReadBackground() {
  KsdexArtPicture p(300, 400, kKsdexArtPaper);
  p.Fill(0, 0, 300, 17, kKsdexArtBand);
  p.Frame(6, 26, 294, 46, 0xB8C2DC);
  p.Frame(6, 49, 294, 69, 0xB8C2DC);
  p.Frame(13, 79, 285, 275, kKsdexArtRim);
  p.Fill(14, 300, 286, 368, 0xDCE2F0);
  p.Frame(0, 0, 300, 400, kKsdexArtRim);
  return p;
}

// A button in the look (0 out, 1 over, 2 pressed) with a caption or a drawn sign.
KsdexArtPicture KsdexButton(int w, int h, int look, const std::string& caption) {
  const uint32_t faces[] = {0xC8D2EC, 0xE8D08C, 0x9AA8D0};
  KsdexArtPicture p(w, h, faces[look]);
  p.Frame(0, 0, w, h, kKsdexArtRim);
  const int left = (w - demoart::PixelTextWidth(caption, 1)) / 2;
  p.Text(caption, left, (h - demoart::kGlyphHeight) / 2 + (look == 2 ? 1 : 0), kKsdexArtInk);
  return p;
}

// A square icon on the colour key: an envelope, raru coins or a box.
KsdexArtPicture KsdexIcon(int size, const std::function<void(KsdexArtPicture&)>& draw) {
  KsdexArtPicture p(size, size, kKsdexArtKey);
  draw(p);
  return p;
}

void KsdexEnvelope(KsdexArtPicture& p, uint32_t colour, bool open) {
  p.Fill(2, 6, 22, 20, colour);
  p.Frame(2, 6, 22, 20, kKsdexArtRim);
  for (int i = 0; i < 10; ++i) p.Fill(2 + i, (open ? 2 : 6) + i / 2, 3 + i, (open ? 3 : 7) + i / 2, kKsdexArtRim);
  for (int i = 0; i < 10; ++i) p.Fill(21 - i, (open ? 2 : 6) + i / 2, 22 - i, (open ? 3 : 7) + i / 2, kKsdexArtRim);
}

void KsdexCoins(KsdexArtPicture& p, int x, int y) {
  p.Fill(x, y, x + 10, y + 10, 0x30C8F0);
  p.Frame(x, y, x + 10, y + 10, 0x2060A0);
}

void KsdexBox(KsdexArtPicture& p, int x, int y) {
  p.Fill(x, y, x + 11, y + 10, 0x4890C8);
  p.Frame(x, y, x + 11, y + 10, 0x204868);
  p.Fill(x + 5, y, x + 6, y + 10, 0x204868);
}

}  // namespace

bool WriteKsdexArt(const std::string& interface) {
  const std::string dir = interface + "/basic_interface/ksdexsystem/renewal";
  if (!plat::CreateDirectories(dir)) return false;
  bool ok = true;
  auto put = [&](const std::string& name, const KsdexArtPicture& p) {
    ok = ok && demoart::Write(dir + "/" + name, p.Bmp());
  };
  put("bg_ksdex_list.bmp", KsdexListBackground());
  put("bg_ksdex_read.bmp", KsdexReadBackground());
  KsdexArtPicture notice(248, 64, kKsdexArtBand);
  notice.Frame(0, 0, 248, 64, kKsdexArtRim);
  notice.Text("MAILBOX", 100, 28, kKsdexArtInk);
  put("img_notice.bmp", notice);
  const char* looks[] = {"_out.bmp", "_over.bmp", "_press.bmp"};
  struct KsdexArtButton {
    const char* name;
    int w, h;
    const char* caption;
  };
  const KsdexArtButton buttons[] = {{"btn_listtab_empty", 66, 24, ""}, {"btn_refresh", 24, 20, "R"},
                                    {"btn_write", 26, 24, "W"},        {"btn_search", 30, 18, "GO"},
                                    {"btn_prev", 22, 20, "<"},         {"btn_next", 22, 20, ">"},
                                    {"btn_receive", 40, 24, "TAKE"}};
  for (const KsdexArtButton& b : buttons) {
    for (int look = 0; look < 3; ++look) put(std::string(b.name) + looks[look], KsdexButton(b.w, b.h, look, b.caption));
  }
  for (const char* name : {"checkbox_on.bmp", "checkbox_search_on.bmp"}) {
    put(name, KsdexIcon(12, [](KsdexArtPicture& p) {
          p.Fill(0, 0, 12, 12, 0xFFFFFF);
          p.Frame(0, 0, 12, 12, kKsdexArtRim);
          p.Fill(3, 3, 9, 9, kKsdexArtInk);
        }));
  }
  for (const char* name : {"checkbox_off.bmp", "checkbox_search_off.bmp"}) {
    put(name, KsdexIcon(12, [](KsdexArtPicture& p) {
          p.Fill(0, 0, 12, 12, 0xFFFFFF);
          p.Frame(0, 0, 12, 12, kKsdexArtRim);
        }));
  }
  put("icon_status_mail_received.bmp", KsdexIcon(24, [](KsdexArtPicture& p) { KsdexEnvelope(p, 0xF8E8A0, false); }));
  put("icon_status_mail_read.bmp", KsdexIcon(24, [](KsdexArtPicture& p) { KsdexEnvelope(p, 0xE0E4EC, true); }));
  put("icon_status_mail_returned.bmp", KsdexIcon(24, [](KsdexArtPicture& p) { KsdexEnvelope(p, 0xE8B0A8, false); }));
  put("icon_raru.bmp", KsdexIcon(24, [](KsdexArtPicture& p) {
        KsdexCoins(p, 3, 8);
        KsdexCoins(p, 10, 4);
      }));
  put("icon_item.bmp", KsdexIcon(24, [](KsdexArtPicture& p) { KsdexBox(p, 6, 7); }));
  // The body field's thin bar: a dark triangle on white at each end, five pixels square.
  for (const bool up : {true, false}) {
    KsdexArtPicture arrow(5, 5, 0xFFFFFF);
    for (int row = 0; row < 3; ++row) {
      const int y = up ? 1 + row : 3 - row;
      arrow.Fill(2 - row, y, 3 + row, y + 1, kKsdexArtInk);
    }
    put(up ? "scrollbar_arrow_upper.bmp" : "scrollbar_arrow_down.bmp", arrow);
  }
  put("icon_raru_n_item.bmp", KsdexIcon(24, [](KsdexArtPicture& p) {
        KsdexCoins(p, 1, 3);
        KsdexBox(p, 11, 11);
      }));
  // The shadow under an attachment's icon, and the empty slot's.
  KsdexArtPicture shadowOn(30, 16, kKsdexArtKey);
  shadowOn.Fill(2, 6, 28, 14, 0x8890A8);
  put("shadow_item_on.bmp", shadowOn);
  KsdexArtPicture shadowOff(30, 16, kKsdexArtKey);
  shadowOff.Frame(2, 6, 28, 14, 0xB8C2DC);
  put("shadow_item_off.bmp", shadowOff);
  return ok;
}

bool WriteMiniMapArt(const std::string& interface) {
  const std::string dir = interface + "/minimap";
  if (!plat::CreateDirectories(dir)) return false;
  bool ok = true;
  auto put = [&](const std::string& name, const KsdexArtPicture& p) {
    ok = ok && demoart::Write(dir + "/" + name, p.Bmp());
  };
  const char* states[] = {"_1.bmp", "_2.bmp", "_3.bmp"};
  for (int look = 0; look < 3; ++look) {
    put(std::string("memo_ready") + states[look], KsdexButton(40, 18, look, "MEMO"));
    put(std::string("memo_ok") + states[look], KsdexButton(40, 18, look, "OK"));
    // A pin: a round head on a short needle.
    put(std::string("memopoint") + states[look], KsdexIcon(12, [look](KsdexArtPicture& p) {
          p.Fill(3, 0, 9, 6, look == 1 ? 0x60D0FF : 0x3050F0);
          p.Frame(3, 0, 9, 6, kKsdexArtInk);
          p.Fill(5, 6, 7, 12, kKsdexArtInk);
        }));
    put(std::string("boss") + states[look], KsdexIcon(24, [](KsdexArtPicture& p) {
          p.Fill(4, 4, 20, 20, 0x2020C0);
          p.Frame(4, 4, 20, 20, kKsdexArtInk);
        }));
  }
  // The strip's five buttons under the corner mini map: a 12-pixel tile each, lighter under the
  // pointer and darker pressed, with a figure for its command.
  struct StripButtonArt {
    const char* word;
    void (*figure)(KsdexArtPicture&);
  };
  const StripButtonArt strip[] = {
      {"i_object",
       [](KsdexArtPicture& p) {
         for (const int x : {2, 5, 8}) p.Fill(x, 5, x + 2, 7, kKsdexArtInk);
       }},
      {"i_plus",
       [](KsdexArtPicture& p) {
         p.Fill(2, 5, 10, 7, kKsdexArtInk);
         p.Fill(5, 2, 7, 10, kKsdexArtInk);
       }},
      {"i_minus", [](KsdexArtPicture& p) { p.Fill(2, 5, 10, 7, kKsdexArtInk); }},
      {"i_mini",
       [](KsdexArtPicture& p) {
         p.Frame(2, 2, 10, 10, kKsdexArtInk);
         p.Fill(5, 5, 7, 7, kKsdexArtInk);
       }},
      {"i_viewon",
       [](KsdexArtPicture& p) {
         p.Frame(2, 3, 10, 9, kKsdexArtInk);
         p.Fill(5, 2, 7, 10, kKsdexArtInk);
       }},
  };
  const uint32_t stripTiles[] = {0xD8D0C0, 0xF0ECE0, 0xA8A090};
  for (const StripButtonArt& b : strip) {
    for (int look = 0; look < 3; ++look) {
      put(std::string(b.word) + states[look], KsdexIcon(12, [&](KsdexArtPicture& p) {
            p.Fill(0, 0, 12, 12, stripTiles[look]);
            p.Frame(0, 0, 12, 12, kKsdexArtInk);
            b.figure(p);
          }));
    }
  }
  put("warp.bmp", KsdexIcon(16, [](KsdexArtPicture& p) {
        p.Frame(2, 2, 14, 14, 0xF060C0);
        p.Frame(5, 5, 11, 11, 0xF060C0);
      }));
  put("guild.bmp", KsdexIcon(12, [](KsdexArtPicture& p) { p.Fill(2, 2, 10, 10, 0x30B030); }));
  put("Party.bmp", KsdexIcon(12, [](KsdexArtPicture& p) { p.Fill(2, 2, 10, 10, 0xF0A030); }));
  // The town's facilities the demo lists: the tool dealer's shop, the guide and the warp.
  const std::string facilities = interface + "/information";
  if (!plat::CreateDirectories(facilities)) return false;
  const auto facility = [&](const std::string& name, uint32_t colour) {
    ok = ok && demoart::Write(facilities + "/" + name, KsdexIcon(12, [colour](KsdexArtPicture& p) {
                                                         p.Fill(1, 1, 11, 11, colour);
                                                         p.Frame(1, 1, 11, 11, kKsdexArtInk);
                                                       }).Bmp());
  };
  facility("store.bmp", 0x30A0F0);
  facility("guide.bmp", 0x40C060);
  // The warp's mark of the mini-map strip (the corner mini map stops its marks before it).
  facility("warp.bmp", 0xC060F0);
  return ok;
}
