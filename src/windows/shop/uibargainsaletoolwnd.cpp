#include "windows/shop/uibargainsaletoolwnd.h"

#include <cstdlib>
#include <ctime>

#include "context/playerstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/greyedit.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UIBargainSaleToolWnd::kWindowId, UIBargainSaleToolWnd);

namespace {

constexpr uint32_t kSaleGrey = 0xFF969696;
constexpr uint32_t kSaleSeparator = 0x99938A;
constexpr int kSaleBoxGrey = 242;

constexpr int kMsgSaleTitle = 2502;
constexpr int kMsgNeedCount = 2508;
constexpr int kMsgNeedStart = 2509;
constexpr int kMsgStartOutOfRange = 2510;
constexpr int kMsgNeedHours = 2511;
constexpr int kMsgNeedName = 2512;
constexpr int kMsgLookupFailed = 2513;
constexpr int kMsgRegistered = 2514;
constexpr int kMsgRegisterSucceeded = 2515;
constexpr int kMsgRegisterFailed = 2516;
constexpr int kMsgAlreadyRegistered = 2517;
constexpr int kMsgDeleteFailed = 2518;
constexpr int kMsgDeleted = 2519;

struct SaleBoxPlace {
  int width;
  int x;
  int y;
};
constexpr SaleBoxPlace kSaleBoxes[UIBargainSaleToolWnd::kBoxCount] = {
    {200, 90, 25}, {60, 90, 77}, {35, 90, 99}, {35, 135, 99}, {35, 240, 99}, {35, 285, 99}, {60, 90, 121},
};

struct SaleLabel {
  int message;
  int y;
};
constexpr SaleLabel kSaleLabels[] = {{2503, 28}, {2504, 50}, {2505, 80}, {2506, 102}, {2507, 124}};

// The start fields in the order they are checked, with their ranges.
struct StartField {
  UIBargainSaleToolWnd::Box box;
  int low;
  int high;
};
constexpr StartField kStartFields[] = {{UIBargainSaleToolWnd::kMonth, 1, 12},
                                       {UIBargainSaleToolWnd::kDay, 1, 31},
                                       {UIBargainSaleToolWnd::kHour, 0, 23},
                                       {UIBargainSaleToolWnd::kMinute, 0, 59}};

UIBitmapButton* AddSaleButton(UIWindow& parent, int32_t id, const char* name, int x, int y) {
  auto* button = new UIBitmapButton();
  const std::string base = std::string(kUIFolder) + name;
  const char* suffixes[UIBitmapButton::kBitmapStates] = {".bmp", "_a.bmp", "_b.bmp", "_c.bmp"};
  for (int state = 0; state < UIBitmapButton::kBitmapStates; ++state) {
    button->SetBitmapName((base + suffixes[state]).c_str(), state);
  }
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->Move(x, y);
  button->SetId(id);
  button->SetActive(true);
  parent.AddChild(button);
  return button;
}

std::tm LocalFields(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm fields{};
  localtime_r(&time, &fields);
  return fields;
}

}  // namespace

void UIBargainSaleToolWnd::OnCreate(int width, int height) {
  AddCloseButton("", 0);
  for (int i = 0; i < kBoxCount; ++i) {
    UIEditCtrl* box =
        wndparts::AddGreyEdit(this, kSaleBoxes[i].x, kSaleBoxes[i].y, kSaleBoxes[i].width, 17, kBoxBytes, kSaleBoxGrey);
    box->m_frameless = i == kName ? 0 : 1;
    box->m_disabled = i == kName ? 0 : 1;
    m_boxes[static_cast<size_t>(i)] = box;
  }
  m_itemNumber = new UIStaticText();
  m_itemNumber->Create(200, 17);
  m_itemNumber->Move(90, 47);
  m_itemNumber->m_backgroundColour = kSaleGrey;
  AddChild(m_itemNumber);
  m_search = AddSaleButton(*this, kCmdSearch, "btn_search", width - 70, 22);
  m_add = AddSaleButton(*this, kCmdAdd, "btn_AddItem", 15, 151);
  m_delete = AddSaleButton(*this, kCmdDelete, "btn_deleteItem", 260, 151);
  m_add->m_disabled = 1;
  m_delete->m_disabled = 1;
  const int b = m_add->GetHeight();
  m_log = new UITextViewer();
  m_log->Init(10, b + 156, width - 20, height - b - 166, 0);
  m_log->m_backColor = kSaleGrey;
  AddChild(m_log);
}

void UIBargainSaleToolWnd::OnDraw() {
  DrawTitleBar(false, GetMsgString(kMsgSaleTitle), 0);
  DrawBackground(17, 0, nullptr);
  for (const SaleLabel& label : kSaleLabels) TextOut(5, label.y, GetMsgString(label.message), 0, 0, 12, 0, 0);
  TextOut(127, 102, "/", 0, 0, 12, 0, 0);
  TextOut(172, 102, "(MM/DD)", 0, 0, 12, 0, 0);
  TextOut(278, 102, ":", 0, 0, 12, 0, 0);
  TextOut(322, 102, "(HH:MM)", 0, 0, 12, 0, 0);
  FillRect(3, 70, m_w - 6, 2, kSaleSeparator);
  FillRect(3, 144, m_w - 6, 2, kSaleSeparator);
}

int64_t UIBargainSaleToolWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  if (message == kWndMsgCommand) {
    switch (a1) {
      case kCmdSearch: Lookup(); break;
      case kCmdAdd: Register(); break;
      case kCmdDelete: Delete(); break;
      case kCloseButtonId: Close(); break;
      default: break;
    }
    return 0;
  }
  if (message == kMsgAnswer) {
    if (a1 == kAnswerLookup) OnLookupAnswer(static_cast<int32_t>(a2), static_cast<int32_t>(a3));
    else if (a1 == kAnswerRegister) OnRegisterAnswer(static_cast<int32_t>(a2));
    else if (a1 == kAnswerDelete) OnDeleteAnswer(static_cast<int32_t>(a2));
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

UIBitmapButton* UIBargainSaleToolWnd::Button(int32_t id) const {
  return id == kCmdSearch ? m_search : id == kCmdAdd ? m_add : id == kCmdDelete ? m_delete : nullptr;
}

void UIBargainSaleToolWnd::AddLogLine(const std::string& line) {
  m_log->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(line.c_str()), kLogPieceBytes, 0, 0);
  // The newest line comes into view: a scroll by every row ends at the bottom.
  if (m_log->m_vertScrollEnabled) m_log->HandleMessage(nullptr, kWndMsgScrollVertical, m_log->GetRowCount(), 0, 0, 0);
}

void UIBargainSaleToolWnd::LogAndSelect(int message, Box box) {
  AddLogLine(GetMsgString(message));
  m_boxes[box]->SelectAll();
}

int32_t UIBargainSaleToolWnd::BoxNumber(Box box) const { return std::atoi(m_boxes[box]->GetText()); }
int32_t UIBargainSaleToolWnd::ItemNumber() const { return std::atoi(m_itemNumber->m_fullText.c_str()); }

void UIBargainSaleToolWnd::Send(const std::vector<uint8_t>& packet) {
  std::vector<uint8_t> bytes = packet;
  if (CKesConnection* connection = InstanceCKesConnection())
    connection->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}

void UIBargainSaleToolWnd::Lookup() {
  const std::string name = m_boxes[kName]->GetText();
  if (name.empty()) return LogAndSelect(kMsgNeedName, kName);
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketBargainSaleLookup);
  out.U16(static_cast<uint16_t>(name.size() + 8));
  out.U32(ContextPlayer()->m_accountId);
  out.Bytes(name.data(), name.size());
  Send(packet);
}

int64_t UIBargainSaleToolWnd::StartTimeFromBoxes() const {
  std::tm fields = LocalFields(plat::Clock().UnixTime());
  fields.tm_mon = BoxNumber(kMonth) - 1;
  fields.tm_mday = BoxNumber(kDay);
  fields.tm_hour = BoxNumber(kHour);
  fields.tm_min = BoxNumber(kMinute);
  fields.tm_sec = 0;
  return static_cast<int64_t>(std::mktime(&fields));
}

void UIBargainSaleToolWnd::Register() {
  if (BoxNumber(kCount) < 1) return LogAndSelect(kMsgNeedCount, kCount);
  for (const StartField& field : kStartFields) {
    if (!*m_boxes[field.box]->GetText()) return LogAndSelect(kMsgNeedStart, field.box);
    const int32_t value = BoxNumber(field.box);
    if (value < field.low || value > field.high) return LogAndSelect(kMsgStartOutOfRange, field.box);
  }
  if (BoxNumber(kHours) < 1) return LogAndSelect(kMsgNeedHours, kHours);
  m_startTime = StartTimeFromBoxes();
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketBargainSaleRegister);
  out.U32(ContextPlayer()->m_accountId);
  out.I32(ItemNumber());
  out.I32(BoxNumber(kCount));
  // The packet's field is 32 bits wide; only here is the time cut to it.
  out.U32(static_cast<uint32_t>(m_startTime));
  out.U16(static_cast<uint16_t>(BoxNumber(kHours)));
  Send(packet);
}

void UIBargainSaleToolWnd::Delete() {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketBargainSaleDelete);
  out.U32(ContextPlayer()->m_accountId);
  out.I32(ItemNumber());
  Send(packet);
}

void UIBargainSaleToolWnd::Close() {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketBargainSaleClose);
  out.U32(ContextPlayer()->m_accountId);
  Send(packet);
}

void UIBargainSaleToolWnd::EnableButton(UIBitmapButton* button, bool enable) {
  button->m_disabled = enable ? 0 : 1;
  button->Invalidate();
}

void UIBargainSaleToolWnd::SetSaleFieldsOpen(bool open, bool empty) {
  for (int i = kCount; i < kBoxCount; ++i) {
    UIEditCtrl* box = m_boxes[static_cast<size_t>(i)];
    if (empty) box->SetText("");
    box->m_frameless = open ? 0 : 1;
    box->m_disabled = open ? 0 : 1;
    box->Invalidate();
  }
}

void UIBargainSaleToolWnd::OnLookupAnswer(int32_t itemNumber, int32_t price) {
  if (itemNumber == 0) {
    LogAndSelect(kMsgLookupFailed, kName);
    EnableButton(m_add, false);
    EnableButton(m_delete, false);
    m_itemNumber->SetText("", 0);
    SetSaleFieldsOpen(false, true);
    return;
  }
  m_price = price;
  m_itemNumber->SetNumber(itemNumber);
  EnableButton(m_add, true);
  EnableButton(m_delete, true);
  SetSaleFieldsOpen(true, false);
}

void UIBargainSaleToolWnd::OnRegisterAnswer(int32_t result) {
  if (result == 1) return AddLogLine(GetMsgString(kMsgRegisterFailed));
  if (result == 2) return AddLogLine(GetMsgString(kMsgAlreadyRegistered));
  if (result != 0) return;
  const std::tm start = LocalFields(m_startTime);
  const std::tm end = LocalFields(m_startTime + static_cast<int64_t>(BoxNumber(kHours)) * 3600);
  AddLogLine(FormatMessageText(GetMsgString(kMsgRegistered),
                               {m_boxes[kName]->GetText(), m_price, BoxNumber(kCount), start.tm_mon + 1, start.tm_mday,
                                start.tm_hour, start.tm_min, end.tm_mon + 1, end.tm_mday, end.tm_hour, end.tm_min}));
  AddLogLine(GetMsgString(kMsgRegisterSucceeded));
  EnableButton(m_delete, true);
  SetSaleFieldsOpen(false, false);
}

void UIBargainSaleToolWnd::OnDeleteAnswer(int32_t result) {
  if (result == 1) return AddLogLine(GetMsgString(kMsgDeleteFailed));
  AddLogLine(FormatMessageText(GetMsgString(kMsgDeleted), {m_boxes[kName]->GetText()}));
  m_boxes[kName]->SetText("");
  m_itemNumber->SetText("", 0);
  SetSaleFieldsOpen(false, true);
  EnableButton(m_add, false);
  EnableButton(m_delete, false);
  m_price = 0;
  m_startTime = 0;
  InvalidateTree();
}
