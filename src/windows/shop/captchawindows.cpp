#include "windows/shop/captchawindows.h"

#include <algorithm>

#include "core/lebytes.h"
#include "ui/controls/editctrl.h"
#include "ui/uiwindow.h"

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
  std::copy_n(answer.begin(), std::min(answer.size(), kAnswerBytes), field);
  out.Bytes(field, sizeof field);
  return packet;
}

std::vector<uint8_t> IdOnly(uint16_t id) {
  std::vector<uint8_t> packet;
  LEWriter(packet).U16(id);
  return packet;
}

}  // namespace captchawnds
