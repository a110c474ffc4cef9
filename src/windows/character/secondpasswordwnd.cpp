#include "windows/character/secondpasswordwnd.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "context/loginvalues.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/character/secondpwdrandom.h"

REGISTER_WINDOW(UISecondPasswordInputWnd::kWindowId, UISecondPasswordInputWnd);

namespace {

struct CommandRow {
  int32_t id;
  const char* base;
  const char* disabled;  // the fourth look's suffix
  int y;
};

// The command buttons in the order they are made; confirm and next share a place.
constexpr CommandRow kCommands[] = {
    {kBtnOk, "btn_big_ok", "_b", 192},
    {UISecondPasswordInputWnd::kCmdChange, "btn_big_change", "_c", 220},
    {UISecondPasswordInputWnd::kCmdUnused, "btn_big_unused", "_c", 248},
    {UISecondPasswordInputWnd::kCmdNext, "btn_big_next", "_b", 192},
    {kBtnCancel, "btn_big_cancel", "_b", 276},
};
constexpr int kCommandX = 414;
constexpr int kResetX = 279;
constexpr int kResetY = 258;
constexpr int kMarkLeft = 416;
constexpr int kMarkStep = 5;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0xE6E6E6;
constexpr uint32_t kLightGrey = 0xF0F0F0;
constexpr uint32_t kFirstBox = 0xFAC8AA;
constexpr uint32_t kRowBox = 0xFAE6C8;

const LoginContextValues& Login() { return (*ContextLogin()); }
bool NewPinFlag() { return Login().secondPasswordEditMode != 0; }

void SetDisabled(UIBitmapButton* button, bool disabled) {
  if (!button) return;
  button->m_disabled = disabled ? 1 : 0;
  button->Invalidate();
}

}  // namespace

// ---- Set-up ----

UISecondPasswordInputWnd::~UISecondPasswordInputWnd() { m_encoding.fill(0); }

UIBitmapButton* UISecondPasswordInputWnd::GetCommandButton(int32_t id) const {
  for (size_t i = 0; i < std::size(kCommands); ++i) {
    if (kCommands[i].id == id) return m_commandButtons[i];
  }
  return nullptr;
}

void UISecondPasswordInputWnd::RemoveSetupChildren() {
  auto remove = [this](auto*& child) {
    if (child) RemoveChild(child, true);
    child = nullptr;
  };
  for (UIBitmapButton*& button : m_digitButtons) remove(button);
  for (UIBitmapButton*& button : m_commandButtons) remove(button);
  remove(m_resetButton);
  remove(m_firstLine);
  remove(m_secondLine);
}

void UISecondPasswordInputWnd::Setup(int32_t seed) {
  RemoveSetupChildren();
  m_rows[0] = 91;
  m_rows[1] = 130;
  m_rows[2] = 168;
  m_currentRow = m_rows[m_stage >= 2 ? m_stage - 1 : 0];
  for (int i = 0; i < 10; ++i) m_encoding[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  CSecondPwdRandom random(static_cast<uint32_t>(seed));
  ShuffleKeypadDigits(m_encoding, random);
  const std::string ui = kUIFolder;
  for (size_t i = 0; i < std::size(kCommands); ++i) {
    const std::string base = ui + kCommands[i].base;
    const std::string names[4] = {base + ".bmp", base + "_a.bmp", base + "_b.bmp",
                                  base + kCommands[i].disabled + ".bmp"};
    m_commandButtons[i] =
        wndparts::AddLookButton(this, new UIBitmapButton(), kCommands[i].id, kCommandX, kCommands[i].y, names);
  }
  const std::string basic = ui + "basic_interface\\";
  for (int slot = 0; slot < 10; ++slot) {
    const int digit = m_encoding[static_cast<size_t>(slot)];
    const std::string base = basic + std::to_string(digit);
    const std::string names[4] = {base + "-a.bmp", base + "-b.bmp", base + "-c.bmp", ""};
    m_digitButtons[static_cast<size_t>(slot)] =
        wndparts::AddLookButton(this, new UIBitmapButton(), kCmdFirstDigit + digit, kSlotX[slot], kSlotY[slot], names);
  }
  const std::string reset[4] = {basic + "reset-a.bmp", basic + "reset-b.bmp", basic + "reset-c.bmp", ""};
  m_resetButton = wndparts::AddLookButton(this, new UIBitmapButton(), kCmdReset, kResetX, kResetY, reset);
  GetCommandButton(kBtnOk)->SetActive(false);
  const int32_t state = Login().secondPasswordState;
  if (state == 2) {
    ShowConfirm(true);
  } else if (state == 4 || state == 5) {
    SetDisabled(GetCommandButton(kCmdChange), true);
    SetDisabled(GetCommandButton(kCmdUnused), true);
  }
  GetCommandButton(kCmdUnused)->SetActive(false);
  m_firstLine = new UIStaticText();
  m_firstLine->Create(300, 15);
  m_firstLine->Move(200, 30);
  m_firstLine->SetText(GetMsgString(kMsgFirstLine), 0);
  AddChild(m_firstLine);
  m_secondLine = new UIStaticText();
  m_secondLine->Create(320, 15);
  m_secondLine->Move(200, 50);
  m_secondLine->SetText(GetMsgString(kMsgSecondLine), 0);
  AddChild(m_secondLine);
}

void UISecondPasswordInputWnd::SetMode(int32_t kind) {
  m_kind = kind;
  if (kind == 0 && m_firstLine) m_firstLine->SetText(GetMsgString(kMsgFirstLineInput), 0);
}

int UISecondPasswordInputWnd::GetDigitSlot(int digit) const {
  for (int slot = 0; slot < 10; ++slot) {
    if (m_encoding[static_cast<size_t>(slot)] == digit) return slot;
  }
  return -1;
}

void UISecondPasswordInputWnd::ShuffleButtons() {
  std::array<uint8_t, 10> places{};
  for (int i = 0; i < 10; ++i) places[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  CSecondPwdRandom random(timeGetTime());
  ShuffleKeypadDigits(places, random);
  for (int i = 0; i < 10; ++i) {
    const int slot = places[static_cast<size_t>(i)];
    if (UIBitmapButton* button = m_digitButtons[static_cast<size_t>(i)]) button->Move(kSlotX[slot], kSlotY[slot]);
  }
  Invalidate();
}

void UISecondPasswordInputWnd::DisableAllButtons() {
  for (UIBitmapButton* button : m_digitButtons) SetDisabled(button, true);
  SetDisabled(m_resetButton, true);
  for (UIBitmapButton* button : m_commandButtons) SetDisabled(button, true);
}

// ---- Drawing ----

void UISecondPasswordInputWnd::OnDraw() {
  const int top = DrawTitleBar(true, GetMsgString(kMsgTitle), m_w);
  DrawBackground(top, kWidth, (std::string(kUIFolder) + "basic_interface\\2ndpassword_bg.bmp").c_str());
  DrawButtonBar(2, m_w, 1);
  const bool fresh = NewPinFlag();
  const char* label = GetMsgString(1012);
  TextOutBold(414, 76, label, fresh ? kLightGrey : kGrey, fresh ? kGrey : 0, static_cast<int>(std::strlen(label)), 0,
              12);
  FillRect(414, 89, 100, 16, fresh ? kGrey : kFirstBox);
  FillRect(415, 90, 98, 14, kWhite);
  const bool rowsLive = fresh || m_changing;
  const int labels[2] = {1013, 1014};
  const int labelY[2] = {112, 152};
  const int boxY[2] = {127, 166};
  for (int i = 0; i < 2; ++i) {
    const char* text = GetMsgString(labels[i]);
    TextOutBold(414, labelY[i], text, rowsLive ? kGrey : kLightGrey, rowsLive ? 0 : kGrey,
                static_cast<int>(std::strlen(text)), 0, 12);
    FillRect(414, boxY[i], 100, 16, rowsLive ? kRowBox : kGrey);
  }
  if (fresh || m_stage >= 2) FillRect(415, 128, 98, 14, kWhite);
  if (m_stage == 3) FillRect(415, 167, 98, 14, kWhite);
  for (int b = 0; b < 3; ++b) {
    const int marks = BufferLength(b);
    for (int i = 0; i < marks; ++i) TextOut(kMarkLeft + kMarkStep * i, m_rows[b], "*", 1, 0, 12, 0, 0);
  }
}

// ---- Commands ----

void UISecondPasswordInputWnd::ShowConfirm(bool confirm) {
  if (UIBitmapButton* ok = GetCommandButton(kBtnOk)) ok->SetActive(confirm);
  if (UIBitmapButton* next = GetCommandButton(kCmdNext)) next->SetActive(!confirm);
}

void UISecondPasswordInputWnd::ClearRowBox(int row) { FillRect(415, row == 1 ? 128 : 167, 98, 14, kWhite); }

std::vector<uint8_t> UISecondPasswordInputWnd::PinPacket(uint16_t id, std::initializer_list<int> buffers) const {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(id);
  out.U32(Login().secondPasswordAccount);
  for (int b : buffers) out.Bytes(reinterpret_cast<const uint8_t*>(m_buffers[static_cast<size_t>(b)].data()), 4);
  return packet;
}

void UISecondPasswordInputWnd::SendPinPacket(uint16_t id, std::initializer_list<int> buffers) {
  std::vector<uint8_t> packet = PinPacket(id, buffers);
  dialogparts::SendSecretPacket(packet);
  EmptyAllBuffers();
}

void UISecondPasswordInputWnd::SendEnterPin() { SendPinPacket(kPacket08B8, {0}); }
void UISecondPasswordInputWnd::SendNewPin() { SendPinPacket(kPacket08BE, {0, 2}); }

void UISecondPasswordInputWnd::TooFew(int32_t stage, bool all) {
  dialogparts::Box(GetMsgString(kMsgTooFewDigits), dialogparts::kBoxOk);
  BeginStage(stage);
  if (all) EmptyAllBuffers();
}

void UISecondPasswordInputWnd::Confirm() {
  const bool full[3] = {BufferLength(0) == m_requiredLength, BufferLength(1) == m_requiredLength,
                        BufferLength(2) == m_requiredLength};
  switch (m_stage) {
    case 0:
      if (full[0]) {
        SendEnterPin();
        DisableAllButtons();
        return;
      }
      TooFew(0, true);
      ShowConfirm(false);
      break;
    case 1:
      if (full[0] || !ChecksCurrentPin()) {
        BeginStage(2);
        EmptyBuffer(1);
        EmptyBuffer(2);
        ClearRowBox(1);
        return;
      }
      TooFew(1, true);
      break;
    case 2:
      if (full[1]) {
        BeginStage(3);
        EmptyBuffer(2);
        ClearRowBox(2);
        ShowConfirm(true);
        return;
      }
      TooFew(2, false);
      EmptyBuffer(1);
      EmptyBuffer(2);
      ClearRowBox(1);
      break;
    default:
      if (!full[2]) {
        TooFew(3, false);
        EmptyBuffer(2);
        ClearRowBox(2);
        break;
      }
      if (std::memcmp(m_buffers[1].data(), m_buffers[2].data(), kBufferBytes) == 0) {
        SendNewPin();
        DisableAllButtons();
        return;
      }
      dialogparts::Box(GetMsgString(kMsgPinsDiffer), dialogparts::kBoxOk);
      BeginStage(2);
      EmptyBuffer(1);
      EmptyBuffer(2);
      ClearRowBox(1);
      FillRect(414, 166, 100, 16, kRowBox);
      ShowConfirm(false);
      return;
  }
  Invalidate();
}

void UISecondPasswordInputWnd::PressDigit(int digit) {
  ++m_digitCount;
  if (m_digitCount > m_requiredLength) {
    dialogparts::Box(GetMsgString(kMsgTooFewDigits), dialogparts::kBoxOk);
    return;
  }
  const int slot = GetDigitSlot(digit);
  if (slot < 0) return;
  char* buffer = StageBuffer();
  const size_t length = strnlen(buffer, kBufferBytes);
  if (length + 1 >= static_cast<size_t>(kBufferBytes)) return;
  buffer[length] = static_cast<char>('0' + slot);
  TextOut(kMarkLeft + m_markOffset, m_currentRow, "*", 1, 0, 12, 0, 0);
  m_markOffset += kMarkStep;
}

void UISecondPasswordInputWnd::Reset() {
  if (m_stage == 0) {
    BeginStage(0);
    EmptyAllBuffers();
    ShowConfirm(true);
  } else if (NewPinFlag()) {
    BeginStage(2);
    EmptyAllBuffers();
    ShowConfirm(true);
  } else {
    BeginStage(1);
    EmptyAllBuffers();
    ShowConfirm(false);
  }
  ShuffleButtons();
}

void UISecondPasswordInputWnd::Cancel() {
  if (dialogparts::Box(GetMsgString(kMsgCancelQuestion), dialogparts::kBoxYesNo) != kBtnYes) return;
  dialogparts::SendToMode(kModeMsgQuit);
  InstanceUIWindows()->PostDeleteWindow(this);
}

int64_t UISecondPasswordInputWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                                intptr_t a4) {
  if (message == kWndMsgCommand) {
    const int32_t command = static_cast<int32_t>(a1);
    if (command == kBtnOk || command == kCmdNext) {
      Confirm();
    } else if (command == kBtnCancel) {
      Cancel();
    } else if (command == kCmdChange) {
      BeginStage(1);
      m_changing = 1;
      EmptyAllBuffers();
      ShowConfirm(false);
      SetDisabled(GetCommandButton(kCmdChange), true);
      SetDisabled(GetCommandButton(kCmdUnused), true);
      Invalidate();
    } else if (command >= kCmdFirstDigit && command < kCmdFirstDigit + 10) {
      PressDigit(command - kCmdFirstDigit);
    } else if (command == kCmdReset) {
      Reset();
    } else if (command == kCmdConfirmAlias) {
      HandleMessage(sender, kWndMsgCommand, kBtnOk, 0, 0, 0);
    } else if (command == kCmdUnused) {
      if (BufferLength(0) == m_requiredLength) {
        SendPinPacket(kPacket08C3, {0});
        DisableAllButtons();
      } else {
        TooFew(0, true);
      }
    }
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- The window manager's steps ----

void UISecondPasswordInputWnd::PlaceKeypad(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  mgr.PlaceKeypad(layout.x, layout.y);
}

void UISecondPasswordInputWnd::SetUpKeypad(UIWindows&, int id, UIWindow& window) {
  auto* keypad = dynamic_cast<IKeypadWindow*>(&window);
  if (!keypad) return;
  keypad->Setup(static_cast<int32_t>(ContextLogin()->secondPasswordSeed));
  keypad->SetMode(id == kWindowIdSecondPasswordInput ? IKeypadWindow::kModeInput : IKeypadWindow::kModeEdit);
}

WINDOW_MADE(kWindowIdSecondPasswordInput, UISecondPasswordInputWnd::PlaceKeypad);
WINDOW_SHOW_STEP(kWindowIdSecondPasswordInput, UISecondPasswordInputWnd::SetUpKeypad);
