#include "windows/shop/captchawindows.h"

#include <algorithm>

#include "core/lebytes.h"
#include "platform/codepage.h"
#include "ui/controls/editctrl.h"
#include "ui/uiwindow.h"
#include "windows/character/dialogparts.h"

namespace {

constexpr uint32_t kImageErrorRed = 0x0000FF;
constexpr int kAnswerCodePage = 949;

}  // namespace

namespace captchawnds {

UIEditCtrl* AddAnswerEdit(UIWindow& parent, int x, int y, int borderGrey) {
  auto* edit = new UIEditCtrl();
  edit->Create(200, 16);
  edit->Move(x, y);
  edit->m_maxLength = static_cast<int32_t>(kAnswerBytes);
  edit->SetBackColor(255, 255, 255);
  edit->SetBorderColor(borderGrey, borderGrey, borderGrey);
  edit->SetTextColor(0, 0, 0, -1);
  edit->m_keepTextOnEnter = 1;
  parent.AddChild(edit);
  return edit;
}

std::vector<uint8_t> AnswerPacket(uint16_t id, const std::string& answer) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(id);
  char field[kAnswerBytes] = {};
  // A cut answer ends on a whole character: no lead byte left without its trail.
  std::copy_n(answer.begin(), plat::CodePageOf(kAnswerCodePage).FitBytes(answer.data(), answer.size(), kAnswerBytes),
              field);
  out.Bytes(field, sizeof field);
  return packet;
}

void TellImageSizeError() { dialogparts::ChatLine("image size error", kImageErrorRed); }

std::vector<uint8_t> IdOnly(uint16_t id) {
  std::vector<uint8_t> packet;
  LEWriter(packet).U16(id);
  return packet;
}

}  // namespace captchawnds
