#include "windows/mapchat/selcharforuserverwnd.h"

#include <algorithm>
#include <cstring>

#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/loginrecords.h"
#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UISelCharForUServerWnd::kWindowId, UISelCharForUServerWnd);

namespace {

constexpr int kColumnStep = 81;
constexpr int kRowStep = 149;
constexpr int kBalloonWidth = 140;
constexpr int kBalloonHeight = 200;
constexpr uint32_t kBalloonBack = 0x88000000;
constexpr int kNarrow = 540;
constexpr int kWide = 783;

// The window is wider for more than twelve characters; it stands in the middle of the screen.
void PlaceCharacterChoice(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  const int count = UISelCharForUServerWnd::CharacterCount();
  layout.width = count > UISelCharForUServerWnd::kManyCharacters ? kWide : kNarrow;
  layout.x = (mgr.ScreenWidth() - layout.width) / 2;
}

std::string Decimal(int64_t v) { return std::to_string(v); }

}  // namespace

WINDOW_MADE(kWindowIdSelCharForUServer, PlaceCharacterChoice);

void UICharInfoBalloonText::OnDraw() {
  ClearDC(kColorKey);
  int y = 6;
  const std::vector<std::string>& lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    TextOutShadow(i % 2 == 0 ? 6 : 50, y, line.c_str(), static_cast<int>(line.size()), m_textColor, m_shadowColor, 0,
                  12, 0);
    if (i % 2 == 1) y += GetTextExtent(line.c_str(), static_cast<int>(line.size()), 0, 12, 0).cy + 4;
  }
}

UISelCharForUServerWnd::~UISelCharForUServerWnd() {
  if (m_balloon) InstanceUIWindows()->PostDeleteWindow(m_balloon);
}

int UISelCharForUServerWnd::CharacterCount() {
  const LoginContextValues* context = ContextLogin();
  return context ? std::clamp<int>(context->specialListCount, 0, kSlots) : 0;
}

CharacterRecord* UISelCharForUServerWnd::RecordOfSlot(int slot) {
  return reinterpret_cast<CharacterRecord*>(dialogparts::SendToMode(kModeMsgRecordOfSlot, slot));
}

void UISelCharForUServerWnd::OnCreate(int width, int height) {
  dialogparts::AddDialogButton(*this, kBtnOk, width - 46, height - 24, "btn_ok");
  m_enterCommandId = kBtnOk;
  m_count = CharacterCount();
  m_columns = ColumnsOf(m_count);
  const std::string ui = kUIFolder;
  for (int i = 0; i < m_count; ++i) {
    auto* box = new UICheckBox();
    box->Create(10, 10);
    box->SetBitmapsAndCaption(ui + "checkbox_1.bmp", ui + "checkbox_0.bmp", "");
    box->Move(-100, -100);
    AddChild(box);
    m_checks[static_cast<size_t>(i)] = box;
    m_empty[static_cast<size_t>(i)] = 1;
  }
  m_createdTime = timeGetTime();
  const LoginContextValues* login = ContextLogin();
  for (int i = 0; i < m_count; ++i) {
    const CharacterRecord* record = RecordOfSlot(i);
    if (!record) continue;
    m_checks[static_cast<size_t>(i)]->Move((i % m_columns) * kColumnStep + 63, (i / m_columns) * kRowStep + 77);
    const int slot = record->slot;
    if (slot < 0 || slot >= kSlots) continue;
    Figure& figure = m_figures[static_cast<size_t>(slot)];
    figure.x = (slot % m_columns) * kColumnStep + 68;
    figure.y = (slot / m_columns) * kRowStep + 191;
    figure.sex = record->sex == loginrec::kAccountSex && login ? login->accountSex : record->sex;
    figure.job = record->job;
    figure.bodyVariant = record->look68;
    figure.head = record->head;
    figure.bottomHeadgear = record->headgear1;
    figure.topHeadgear = record->headgear2;
    figure.middleHeadgear = record->headgear3;
    figure.garment = static_cast<int32_t>(record->look142);
    figure.bodyPalette = FigureBodyPalette(record->job, record->look68, record->bodyPalette);
    figure.headPalette = record->headPalette;
    m_empty[static_cast<size_t>(slot)] = 0;
  }
}

int32_t UISelCharForUServerWnd::FigureBodyPalette(int32_t job, int32_t bodyVariant, int32_t palette) {
  constexpr int32_t kFirstAdvancedJob = 4001, kLastFirstAdvancedJob = 4007;
  const bool plainAdvanced = job >= kFirstAdvancedJob && job <= kLastFirstAdvancedJob && bodyVariant <= 0;
  return plainAdvanced && palette < 1 ? 1 : palette;
}

void UISelCharForUServerWnd::DrawFigure(int slot) {
  const Figure& f = m_figures[static_cast<size_t>(slot)];
  FuncDrawWNDChar character(this, f.x, f.y, f.sex, f.job, f.bodyVariant, f.head, f.bottomHeadgear, f.topHeadgear,
                            f.middleHeadgear, f.garment, 0, 0, f.bodyPalette, f.headPalette, 0, 0,
                            static_cast<int32_t>(m_createdTime));
  character.Draw(true);
  m_drawnLayers[static_cast<size_t>(slot)] = character.GetDrawnLayers();
}

void UISelCharForUServerWnd::OnDraw() {
  DrawBitmap(0, 0,
             dialogparts::InterfacePicture(m_count < 13 ? "login_interface\\selCharForIntergration.bmp"
                                                        : "login_interface\\selCharForIntergration2.bmp"),
             false);
  for (int i = 0; i < m_count; ++i) {
    if (m_empty[static_cast<size_t>(i)]) continue;
    if (HasClientContext()) DrawFigure(i);
  }
}

void UISelCharForUServerWnd::OnMouseMove(int x, int y) {
  UpdateInfoBalloon(x, y, 0xFFFFFFFF);
  UIFrameWnd::OnMouseMove(x, y);
}

void UISelCharForUServerWnd::UpdateInfoBalloon(int x, int y, uint32_t colour) {
  UIWindows* manager = InstanceUIWindows();
  if (!m_balloon) {
    m_balloon = new UICharInfoBalloonText();
    m_balloon->Create(kBalloonWidth, kBalloonHeight);
    manager->AddWindow(m_balloon);
  }
  m_balloon->Move(-400, -400);
  m_balloon->ClearLines();
  const bool inRow = (y >= 95 && y <= 210) || (y >= 250 && y <= 364);
  const CharacterRecord* record = nullptr;
  if (x >= 27 && x < m_w - 26 && inRow) record = RecordOfSlot((x - 27) / kColumnStep + ((y - 95) / 135) * m_columns);
  if (!record) {
    manager->PostDeleteWindow(m_balloon);
    m_balloon = nullptr;
    return;
  }
  const bool context = HasClientContext();
  const char* job = context ? ContextGetJobName(record->job, record->sex) : nullptr;
  const std::string lines[] = {"Name", record->name,
                               "Job",  job ? job : "",
                               "Lv. ", Decimal(record->status11),
                               "EXP",  Decimal(static_cast<int64_t>(record->exp)),
                               "HP",   Decimal(record->hp),
                               "SP",   Decimal(record->sp),
                               "STR",  Decimal(record->stats[0]),
                               "AGI",  Decimal(record->stats[1]),
                               "VIT",  Decimal(record->stats[2]),
                               "INT",  Decimal(record->stats[3]),
                               "DEX",  Decimal(record->stats[4]),
                               "LUK",  Decimal(record->stats[5])};
  for (const std::string& line : lines) m_balloon->AddLine(line);
  const int nameWidth = GetTextWidth(record->name, static_cast<int>(std::strlen(record->name)), 0, 12, 0);
  m_balloon->Resize(std::max(nameWidth + 60, kBalloonWidth), kBalloonHeight);
  m_balloon->m_textColor = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
  m_balloon->m_shadowColor = 0;
  m_balloon->SetBackColor(kBalloonBack);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int bx = std::clamp(gx + x + 20, -3, manager->ScreenWidth() - m_balloon->GetWidth() + 3);
  const int by = std::clamp(gy + y, -3, manager->ScreenHeight() - m_balloon->GetHeight() + 3);
  m_balloon->Move(bx, by);
}

std::vector<uint8_t> UISelCharForUServerWnd::MakeRequest() const {
  std::vector<uint32_t> ids;
  for (int i = 0; i < m_count && static_cast<int>(ids.size()) < kMaxChosen; ++i) {
    const UICheckBox* box = m_checks[static_cast<size_t>(i)];
    const CharacterRecord* record = box && box->IsChecked() ? RecordOfSlot(i) : nullptr;
    if (record) ids.push_back(record->charId);
  }
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacket028C);
  const PlayerState* context = ContextPlayer();
  out.U32(context ? context->m_accountId : 0);
  out.U32(static_cast<uint32_t>(ids.size()));
  for (int i = 0; i < kMaxChosen; ++i) out.U32(i < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(i)] : 0);
  return packet;
}

void UISelCharForUServerWnd::Confirm() {
  if (dialogparts::Box(GetMsgString(kMsgConfirm), dialogparts::kBoxYesNo) != kBtnYes) return;
  std::vector<uint8_t> request = MakeRequest();
  if (LoadLE32(request.data() + 6) == 0) {
    dialogparts::Box(GetMsgString(kMsgNoneChosen), dialogparts::kBoxOk);
    return;
  }
  dialogparts::SendPacket(std::move(request));
  InstanceUIWindows()->PostDeleteWindow(this);
}

int64_t UISelCharForUServerWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kBtnOk) {
    Confirm();
  } else if (a1 == UICheckBox::kWindowId) {
    m_checkedCount += a2 ? 1 : -1;
    if (m_checkedCount > kMaxChosen) {
      dialogparts::Box(GetMsgString(kMsgTooMany), dialogparts::kBoxOk);
      if (auto* box = dynamic_cast<UICheckBox*>(sender)) box->SetCheck(0);
    }
  }
  return 0;
}
