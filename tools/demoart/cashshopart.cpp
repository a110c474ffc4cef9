#include "cashshopart.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "figure.h"
#include "flatpicture.h"
#include "pixeltext.h"
#include "platform/files.h"

namespace {

using demoart::FlatPicture;
using demoart::PutFlat;

constexpr uint32_t kShopArtPaper = 0xF4EEE2, kShopArtRim = 0x8A6A48, kShopArtInk = 0x3A2A1A, kShopArtWhite = 0xFFFFFF;
constexpr uint32_t kShopArtTitle = 0x5A7AB8, kShopArtCell = 0xE8DCC4, kShopArtPicture = 0xFFFFFF;
constexpr uint32_t kShopArtTabOff = 0xB8A888, kShopArtTabOn = 0xE0A040, kShopArtTabGrey = 0xC8C8C8;
constexpr uint32_t kShopArtButton = 0x4A8A4A, kShopArtButtonDown = 0x2E5A2E, kShopArtGrey = 0x9A9A9A;
constexpr uint32_t kShopArtKey = 0xFF00FF;
constexpr uint32_t kShopArtCart = 0x3A4A6A, kShopArtBanner = 0x8A3A6A, kShopArtBannerInk = 0xFFE080;

FlatPicture ShopButton(int w, int h, uint32_t fill, const std::string& caption) {
  FlatPicture p(w, h, fill);
  p.Frame(0, 0, w, h, kShopArtRim);
  if (!caption.empty()) {
    p.Text(caption, (w - demoart::PixelTextWidth(caption, 1)) / 2,
           h > demoart::kGlyphHeight ? (h - demoart::kGlyphHeight) / 2 : 0, kShopArtWhite);
  }
  return p;
}

FlatPicture ShopBackground() {
  FlatPicture p(723, 540, kShopArtPaper);
  p.Frame(0, 0, 723, 540, kShopArtRim);
  p.Fill(0, 0, 723, 17, kShopArtTitle);
  // The cash balance's box, the free-cash rows and the total's box beside the cart.
  p.Fill(540, 44, 648, 66, kShopArtCart);
  p.Frame(546, 428, 714, 482, kShopArtRim);
  p.Fill(548, 486, 710, 506, kShopArtCart);
  p.Frame(90, 514, 390, 534, kShopArtRim);
  return p;
}

FlatPicture ShopCell(int w, int h) {
  FlatPicture p(w, h, kShopArtCell);
  p.Frame(0, 0, w, h, kShopArtRim);
  p.Fill(5, 23, 80, 98, kShopArtPicture);
  p.Frame(5, 23, 80, 98, kShopArtRim);
  p.Fill(83, 46, 166, 64, kShopArtCart);
  return p;
}

// The collection pictures of the demo's cash items: a round red flask and a glass crown.
FlatPicture RedPotion() {
  FlatPicture p(75, 75, kShopArtPicture);
  p.Fill(32, 12, 43, 24, kShopArtGrey);
  p.Fill(22, 24, 53, 62, 0xC82828);
  p.Fill(18, 32, 57, 56, 0xC82828);
  p.Fill(26, 30, 32, 40, 0xF0A0A0);
  return p;
}

FlatPicture GlassCrown() {
  FlatPicture p(75, 75, kShopArtPicture);
  p.Fill(14, 44, 61, 58, 0x8AC8E8);
  for (const int x : {14, 32, 50}) p.Fill(x, 24, x + 11, 44, 0x8AC8E8);
  p.Frame(14, 44, 61, 58, kShopArtRim);
  return p;
}

FlatPicture ShopBanner() {
  FlatPicture p(531, 51, kShopArtBanner);
  p.Frame(0, 0, 531, 51, kShopArtRim);
  p.Text("KESTRUNE CASH SHOP - NEW HATS EVERY WEEK", 20, 20, kShopArtBannerInk);
  return p;
}

// The styling shop's pictures: its background, tabs, buttons, the preview's controls and boxes.
bool WriteStyleShopArt(const std::string& interface) {
  const std::string dir = interface + "/styleshop/";
  if (!plat::CreateDirectories(dir)) return false;
  FlatPicture background(400, 250, kShopArtPaper);
  background.Frame(0, 0, 400, 250, kShopArtRim);
  // The title strip is the colour key: the window's title bar shows through it.
  background.Fill(0, 0, 400, 17, kShopArtKey);
  bool ok = PutFlat(dir + "bg_styling.bmp", background);
  const struct {
    const char* name;
    int w, h;
    uint32_t fill;
    const char* caption;
  } pictures[] = {
      {"tab_hair_off.bmp", 36, 40, kShopArtTabOff, "HAIR"},
      {"tab_hair_on.bmp", 36, 40, kShopArtTabOn, "HAIR"},
      {"tab_accessories_off.bmp", 36, 40, kShopArtTabOff, "ACC"},
      {"tab_accessories_off_over.bmp", 36, 40, kShopArtTabOff, "ACC"},
      {"tab_accessories_on.bmp", 36, 40, kShopArtTabOn, "ACC"},
      {"tab_2ndcostume_off.bmp", 36, 40, kShopArtTabGrey, "2ND"},
      {"tab_2ndcostume_on_over.bmp", 36, 40, kShopArtTabOff, "2ND"},
      {"tab_2ndcostume_on.bmp", 36, 40, kShopArtTabOn, "2ND"},
      {"tab_favorite_off.bmp", 36, 40, kShopArtTabOff, "MY"},
      {"tab_favorite_off_over.bmp", 36, 40, kShopArtTabOff, "MY"},
      {"tab_favorite_on.bmp", 36, 40, kShopArtTabOn, "MY"},
      {"btn_buy_out.bmp", 80, 20, kShopArtButton, "BUY"},
      {"btn_buy_over.bmp", 80, 20, kShopArtButton, "BUY"},
      {"btn_buy_down.bmp", 80, 20, kShopArtButtonDown, "BUY"},
      {"btn_buy_disable.bmp", 80, 20, kShopArtGrey, "BUY"},
      {"arrow_chr_l_upper_out.bmp", 10, 14, kShopArtButton, "<"},
      {"arrow_chr_l_upper_over.bmp", 10, 14, kShopArtButtonDown, "<"},
      {"arrow_chr_r_upper_out.bmp", 10, 14, kShopArtButton, ">"},
      {"arrow_chr_r_upper_over.bmp", 10, 14, kShopArtButtonDown, ">"},
      {"btn_favorite_off.bmp", 16, 16, kShopArtGrey, ""},
      {"btn_favorite_off_over.bmp", 16, 16, kShopArtGrey, ""},
      {"btn_favorite_on.bmp", 16, 16, kShopArtTabOn, ""},
      {"btn_refresh_out.bmp", 16, 16, kShopArtButton, ""},
      {"btn_refresh_over.bmp", 16, 16, kShopArtButton, ""},
      {"btn_refresh_press.bmp", 16, 16, kShopArtButtonDown, ""},
      {"btn_rotatearrow_l_out.bmp", 16, 12, kShopArtButton, "<"},
      {"btn_rotatearrow_l_over.bmp", 16, 12, kShopArtButton, "<"},
      {"btn_rotatearrow_l_press.bmp", 16, 12, kShopArtButtonDown, "<"},
      {"btn_rotatearrow_r_out.bmp", 16, 12, kShopArtButton, ">"},
      {"btn_rotatearrow_r_over.bmp", 16, 12, kShopArtButton, ">"},
      {"btn_rotatearrow_r_press.bmp", 16, 12, kShopArtButtonDown, ">"},
      {"shadow_chr_off.bmp", 56, 12, kShopArtTabGrey, ""},
      {"shadow_chr_on.bmp", 56, 12, kShopArtTabOn, ""},
      {"line_dotted_2px.bmp", 2, 204, kShopArtRim, ""},
      {"checkbox_off.bmp", 19, 15, kShopArtCell, ""},
      {"checkbox_mini_off.bmp", 13, 11, kShopArtCell, ""},
      {"checkbox_mini_on.bmp", 11, 9, kShopArtButton, ""},
      {"checkbox_mini_non.bmp", 11, 9, kShopArtWhite, ""},
      {"icon_raru.bmp", 20, 20, kShopArtTabOn, "R"},
      {"line_dotted_1px_light.bmp", 180, 1, kShopArtRim, ""},
      {"shadow_item_off.bmp", 28, 8, kShopArtTabGrey, ""},
      {"shadow_item_on.bmp", 28, 8, kShopArtTabOn, ""},
      {"btn_delete_out.bmp", 14, 14, kShopArtButton, "x"},
      {"btn_delete_over.bmp", 14, 14, kShopArtButton, "x"},
      {"btn_delete_press.bmp", 14, 14, kShopArtButtonDown, "x"},
      {"bg_styling_color.bmp", 110, 70, kShopArtCell, ""},
      {"check_able.bmp", 17, 13, kShopArtButton, ""},
      {"Notcheck.bmp", 17, 13, kShopArtWhite, ""},
      {"checkbox.bmp", 19, 15, kShopArtCell, ""},
  };
  for (const auto& p : pictures) ok = ok && PutFlat(dir + p.name, ShopButton(p.w, p.h, p.fill, p.caption));
  const uint32_t colours[] = {0x3A2A1A, 0xC86A2A, 0xE8C84A, 0x6A3A8A};
  for (int k = 0; k < 4; ++k) {
    char stem[16];
    std::snprintf(stem, sizeof stem, "color%02d", k + 1);
    ok = ok && PutFlat(dir + stem + "_off.bmp", ShopButton(16, 16, colours[k], "")) &&
         PutFlat(dir + stem + "_off_over.bmp", ShopButton(16, 16, colours[k], "")) &&
         PutFlat(dir + stem + "_on.bmp", ShopButton(16, 16, colours[k], "X"));
  }
  return ok;
}

}  // namespace

bool WriteCashShopArt(const std::string& interface) {
  const std::string dir = interface + "/cashshop/";
  if (!plat::CreateDirectories(dir)) return false;
  bool ok = PutFlat(dir + "img_shop_bg.bmp", ShopBackground());
  for (int i = 0; i < 9; ++i) {
    const std::string stem = dir + "img_shop_tap" + std::to_string(i);
    const std::string caption = i == 8 ? "SALE" : "TAB" + std::to_string(i);
    ok = ok && PutFlat(stem + "_off.bmp", ShopButton(54, 30, kShopArtTabOff, caption));
    ok = ok && PutFlat(stem + "_on.bmp", ShopButton(54, 30, kShopArtTabOn, caption));
    ok = ok && PutFlat(stem + "_disable.bmp", ShopButton(54, 30, kShopArtTabGrey, caption));
  }
  const struct {
    const char* name;
    int w, h;
    uint32_t fill;
    const char* caption;
  } buttons[] = {
      {"bt_arrowL_off.bmp", 10, 12, kShopArtButton, "<"},
      {"bt_arrowL_on.bmp", 10, 12, kShopArtButtonDown, "<"},
      {"bt_arrowR_off.bmp", 10, 12, kShopArtButton, ">"},
      {"bt_arrowR_on.bmp", 10, 12, kShopArtButtonDown, ">"},
      {"bt_arrowL2_off.bmp", 10, 12, kShopArtButton, "<<"},
      {"bt_arrowL2_on.bmp", 10, 12, kShopArtButtonDown, "<<"},
      {"bt_arrowR2_off.bmp", 10, 12, kShopArtButton, ">>"},
      {"bt_arrowR2_on.bmp", 10, 12, kShopArtButtonDown, ">>"},
      {"btn_charge_normal.bmp", 60, 20, kShopArtButton, ""},
      {"btn_charge_press.bmp", 60, 20, kShopArtButtonDown, ""},
      {"btn_refresh_normal.bmp", 56, 20, kShopArtButton, ""},
      {"btn_refresh_press.bmp", 56, 20, kShopArtButtonDown, ""},
      {"btn_buy_normal.bmp", 150, 28, kShopArtButton, ""},
      {"btn_buy_press.bmp", 150, 28, kShopArtButtonDown, ""},
      {"btn_searchbar_normal.bmp", 40, 18, kShopArtButton, "FIND"},
      {"btn_searchbar_over.bmp", 40, 18, kShopArtButton, "FIND"},
      {"btn_searchbar_press.bmp", 40, 18, kShopArtButtonDown, "FIND"},
      {"btn_add_normal.bmp", 80, 20, kShopArtButton, ""},
      {"btn_add_press.bmp", 80, 20, kShopArtButtonDown, ""},
      {"btn_add_disable.bmp", 80, 20, kShopArtGrey, ""},
      {"btn_close.bmp", 10, 10, kShopArtGrey, "X"},
      {"btn_plus_normal.bmp", 10, 8, kShopArtButton, "+"},
      {"btn_plus_over.bmp", 10, 8, kShopArtButton, "+"},
      {"btn_plus_press.bmp", 10, 8, kShopArtButtonDown, "+"},
      {"btn_minus_normal.bmp", 10, 8, kShopArtButton, "-"},
      {"btn_minus_over.bmp", 10, 8, kShopArtButton, "-"},
      {"btn_minus_press.bmp", 10, 8, kShopArtButtonDown, "-"},
      {"btn_ad_off.bmp", 8, 8, kShopArtGrey, ""},
      {"btn_ad_on.bmp", 8, 8, kShopArtTabOn, ""},
      {"shop_scroll_up.bmp", 7, 7, kShopArtGrey, ""},
      {"shop_scroll_down.bmp", 7, 7, kShopArtGrey, ""},
      {"shop_bar_up.bmp", 7, 3, kShopArtInk, ""},
      {"shop_bar_mid.bmp", 7, 4, kShopArtInk, ""},
      {"shop_bar_down.bmp", 7, 3, kShopArtInk, ""},
  };
  for (const auto& b : buttons) ok = ok && PutFlat(dir + b.name, ShopButton(b.w, b.h, b.fill, b.caption));
  ok = ok && PutFlat(dir + "img_shop_itemBg.bmp", ShopCell(172, 126));
  FlatPicture row(172, 54, kShopArtCell);
  row.Frame(0, 0, 172, 54, kShopArtRim);
  ok = ok && PutFlat(dir + "img_shop_itemBg2.bmp", row);
  FlatPicture cart(185, 350, kShopArtCart);
  cart.Frame(0, 0, 185, 350, kShopArtRim);
  ok = ok && PutFlat(dir + "img_shop_cart_bg.bmp", cart);
  const std::string collection = interface + "/collection/";
  ok = ok && plat::CreateDirectories(collection) && PutFlat(collection + "red_potion.bmp", RedPotion()) &&
       PutFlat(collection + "glass_crown.bmp", GlassCrown());
  ok = ok && WriteStyleShopArt(interface);
  return ok && PutFlat(dir + "banner_demo.bmp", ShopBanner());
}
