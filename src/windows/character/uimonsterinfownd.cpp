#include "windows/character/uimonsterinfownd.h"

#include <cstdio>
#include <string>

#include "context/appearancequeries.h"
#include "context/monsterinfostate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIMonsterInfoWnd::kWindowId, UIMonsterInfoWnd);

namespace {

constexpr int kMsgMonsterTitle = 406;
constexpr int kMsgFirstElement = 414;  // 414 to 423, elements 0 to 9
constexpr int kMsgFirstSize = 443;     // 443 to 445
constexpr int kElementModulus = 20;

constexpr const char* kRaceTexts[] = {"Unknown", "Undead", "Animal", "Plant", "Insect",
                                      "Marine",  "Devil",  "Human",  "Angel", "Dragon"};

struct MonsterLabel {
  int message;
  int x;
  int y;
};
constexpr MonsterLabel kMonsterLabels[] = {{407, 120, 30}, {408, 120, 50}, {409, 120, 70}, {270, 120, 90},
                                           {410, 260, 30}, {411, 260, 50}, {412, 260, 70}, {413, 260, 90}};

// Elements 1 to 9 in the boxes, in the record's order.
struct ElementBox {
  int x;
  int y;
};
constexpr ElementBox kElementBoxes[9] = {{120, 110}, {120, 128}, {120, 146}, {200, 110}, {200, 128},
                                         {200, 146}, {280, 110}, {280, 128}, {280, 146}};

uint32_t MonsterChipColour(int x, int y) {
  int red = 0, green = 0, blue = 0;
  GetColorChip(x, y, red, green, blue);
  return static_cast<uint32_t>(blue) << 16 | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(red);
}

}  // namespace

std::string UIMonsterInfoWnd::ElementText(uint16_t element) {
  const int index = element % kElementModulus;
  return index < kElementCount ? GetMsgString(kMsgFirstElement + index) : "";
}

const char* UIMonsterInfoWnd::RaceText(uint16_t race) { return race < std::size(kRaceTexts) ? kRaceTexts[race] : ""; }

std::string UIMonsterInfoWnd::SizeText(uint16_t size) { return size < 3 ? GetMsgString(kMsgFirstSize + size) : ""; }

std::string UIMonsterInfoWnd::ShownName(const std::string& cardName) { return cardName.substr(0, cardName.find('#')); }

std::string UIMonsterInfoWnd::NameOf(uint32_t id) {
  return ShownName(GetUIHooks().actorName(static_cast<int32_t>(id)));
}

void UIMonsterInfoWnd::OnCreate(int width, int height) {
  auto* ok = new UIBitmapButton();
  wndparts::AddButton(this, ok, kBtnOk, width - 46, height - 24, std::string(kUIFolder) + "btn_ok.bmp",
                      std::string(kUIFolder) + "btn_ok_a.bmp", std::string(kUIFolder) + "btn_ok_b.bmp");
  const MonsterInfoState* context = ContextMonsterInfo();
  m_monsterId = context ? context->m_targetId : 0;
}

int64_t UIMonsterInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message == kMsgRecord) {
    if (a1) {
      // The packet is fixed at kRecordBytes: its handler hands over no shorter one.
      LEReader in(reinterpret_cast<const uint8_t*>(a1), kRecordBytes);
      uint16_t id = 0, job = 0, level = 0, defence = 0, magicDefence = 0;
      Record r;
      in.U16(id);
      in.U16(job);
      in.U16(level);
      in.U16(r.size);
      in.U32(r.hp);
      in.U16(defence);
      in.U16(r.race);
      in.U16(magicDefence);
      in.U16(r.element);
      for (uint8_t& value : r.elementValues) in.U8(value);
      r.job = static_cast<int16_t>(job);
      r.level = static_cast<int16_t>(level);
      r.defence = static_cast<int16_t>(defence);
      r.magicDefence = static_cast<int16_t>(magicDefence);
      m_record = r;
    }
    Invalidate();
    return 0;
  }
  if (message == kWndMsgCommand) {
    if (a1 == kBtnOk) InstanceUIWindows()->PostDeleteWindow(this);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIMonsterInfoWnd::DrawValueBox(int x, int y, const std::string& label, int value, uint32_t outer, uint32_t inner) {
  FillRect(x, y, 70, 16, outer);
  FillRect(x + 1, y + 1, 68, 14, inner);
  char text[64];
  std::snprintf(text, sizeof(text), "%s:%d", label.c_str(), value);
  const int width = GetTextWidth(text, 0, 0, 12, 0);
  TextOut(x + (70 - width) / 2, y + 2, text, 0, 0, 12, MonsterChipColour(22, 2), 0);
}

void UIMonsterInfoWnd::OnDraw() {
  const uint32_t c1 = MonsterChipColour(2, 2);
  const uint32_t c2 = MonsterChipColour(22, 2);
  ClearDC(c1);
  DrawBackground(DrawTitleBar(false, "", 0), 0, nullptr);
  DrawButtonBar(2, 0, 1);
  const char* title = GetMsgString(kMsgMonsterTitle);
  TextOut(17, 3, title, 0, 0, 12, 0xFFFFFF, 0);
  TextOut(16, 2, title, 0, 0, 12, 0, 0);
  for (const MonsterLabel& label : kMonsterLabels)
    TextOut(label.x, label.y, GetMsgString(label.message), 0, 0, 12, 0, 0);
  const std::string name = FitTextToWidth(NameOf(m_monsterId), kNameWidth, 0, 12, 0);
  const std::string values[] = {name,
                                std::to_string(m_record.level),
                                std::to_string(m_record.hp),
                                std::to_string(m_record.defence),
                                SizeText(m_record.size),
                                RaceText(m_record.race),
                                std::to_string(m_record.magicDefence),
                                ElementText(m_record.element)};
  for (size_t i = 0; i < std::size(values); ++i) {
    TextOut(kMonsterLabels[i].x + 40, kMonsterLabels[i].y, values[i].c_str(), 0, 0, 12, 0, 0);
  }
  for (size_t i = 0; i < std::size(kElementBoxes); ++i) {
    DrawValueBox(kElementBoxes[i].x, kElementBoxes[i].y, GetMsgString(kMsgFirstElement + 1 + static_cast<int>(i)),
                 m_record.elementValues[i], c2, c1);
  }
  DrawPicture();
}

void UIMonsterInfoWnd::DrawPicture() {
  const char* job = ContextGetJobName(m_record.job, -1);
  if (!job) return;
  const std::string base = std::string("\xB8\xF3\xBD\xBA\xC5\xCD\\") + job;  // "몬스터\"
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || !cache->IsResExist(base + ".spr") || !cache->IsResExist(base + ".act")) return;
  auto* sprite = dynamic_cast<CSprRes*>(cache->GetResByString(base + ".spr"));
  auto* action = dynamic_cast<CActRes*>(cache->GetResByString(base + ".act"));
  DrawSpriteFrame(sprite, action, 2, 19, 116, 152, 0, true);
}

void UIMonsterInfoWnd::OnMouseHover(int x, int y) {
  if (x < 161 || x > 259 || y < 31 || y > 41) return;
  // The target asked for last, which may be newer than this window's own monster.
  const MonsterInfoState* context = ContextMonsterInfo();
  const std::string name = NameOf(context ? context->m_targetId : m_monsterId);
  if (GetTextWidth(name.c_str(), 0, 0, 12, 0) <= kNameWidth) return;
  if (CMode* mode = CModeRunner::CurrentMode()) {
    int sx = x, sy = y;
    GetGlobalPos(sx, sy);
    mode->ShowBalloonNotice(name.c_str(), sx, sy, static_cast<uint32_t>(-1), 0);
  }
}
