#include "windows/shop/captcharegisterwnd.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/file/safefilename.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/files.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/language.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/captchapicture.h"
#include "windows/shop/captchawindows.h"

REGISTER_WINDOW(UICaptchaRegisterWnd::kWindowId, UICaptchaRegisterWnd);

namespace {

constexpr uint32_t kRegisterRed = 0xFF;
constexpr int kRegisterListHeight = 80;
// The packed size travels in 16 bits.
constexpr size_t kMostPackedBytes = 0xFFFF;

const char* RegisterText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

bool EndsInBmp(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".bmp";
}

}  // namespace

std::string UICaptchaRegisterWnd::CaptchaFolder() { return ShellState.CurrentDirectory + "/captcha"; }

std::vector<std::string> UICaptchaRegisterWnd::ListCaptchaFiles(const std::string& folder) {
  std::vector<plat::DirEntry> entries;
  std::vector<std::string> names;
  if (!plat::ListDirectory(folder, entries)) return names;
  for (const plat::DirEntry& entry : entries) {
    if (entry.isDirectory || entry.isSymlink || !EndsInBmp(entry.name) || !IsPlainFileName(entry.name)) continue;
    names.push_back(entry.name);
  }
  return names;
}

void UICaptchaRegisterWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  AddBaseButton();
  AddCloseButton("", 0);
  m_folderText = new UIStaticText();
  m_folderText->Create(240, 16);
  m_folderText->Move(25, 27);
  // The folder as the player's system writes it: a Windows separator would read as part of a name.
  m_folderText->SetTextAutoEllipsis((CaptchaFolder() + "/").c_str(), 0);
  AddChild(m_folderText);
  m_files = new UIComboBoxDefWnd();
  m_files->m_listHeight = kRegisterListHeight;
  m_files->m_borderRed = m_files->m_borderGreen = m_files->m_borderBlue = 100;
  m_files->m_backRed = m_files->m_backGreen = m_files->m_backBlue = 232;
  m_files->Create(240, 18);
  m_files->Move(25, 53);
  AddChild(m_files);
  for (const std::string& name : ListCaptchaFiles(CaptchaFolder())) m_files->AddItem(name.c_str(), 0);
  m_preview = new UICaptchaImage();
  m_preview->Create(CaptchaPicture::kWidth, CaptchaPicture::kHeight);
  m_preview->Move(35, 81);
  AddChild(m_preview);
  m_answer = captchawnds::AddAnswerEdit(*this, 30, 183, 0);
  m_ok = AddNamedButton("btn_ok", kRegisterButtonId, 238, 181);
}

bool UICaptchaRegisterWnd::ChooseFile(const std::string& name) {
  if (name.empty()) return false;
  // Only a name of the folder itself: the list offers no other, and the combo box's text is
  // whatever its rows were.
  if (!EndsInBmp(name) || !IsPlainFileName(name)) {
    plat::LogInfo("captcha: refused the picture name \"%s\"", name.c_str());
    return false;
  }
  const std::string path = CaptchaFolder() + "/" + name;
  std::vector<uint8_t> bytes;
  uint64_t fileSize = 0;
  // A captcha unpacks into a fixed buffer: a larger file could never be shown, and is not read.
  if (!plat::ReadFileHead(path, CaptchaPicture::kUnpackedBytes + 1, bytes, fileSize)) return false;
  if (fileSize > CaptchaPicture::kUnpackedBytes) {
    dialogparts::ChatLine(kSizeError, kRegisterRed);
    plat::LogInfo("captcha: %s holds %llu bytes, more than a captcha unpacks to", name.c_str(),
                  static_cast<unsigned long long>(fileSize));
    return false;
  }
  CBitmapRes picture;
  if (!picture.DecodeBmp(bytes.data(), static_cast<uint32_t>(bytes.size()), false)) return false;
  if (picture.GetWidth() != CaptchaPicture::kWidth || picture.GetHeight() != CaptchaPicture::kHeight) {
    dialogparts::ChatLine(kSizeError, kRegisterRed);
    return false;
  }
  uLongf packedLength = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<uint8_t> packed(packedLength);
  if (compress(packed.data(), &packedLength, bytes.data(), static_cast<uLong>(bytes.size())) != Z_OK ||
      packedLength > kMostPackedBytes) {
    // The choice stands without a packed picture: registering it then says so and sends nothing.
    m_packed.clear();
    m_chosen = name;
    dialogparts::ChatLine(kPackError, kRegisterRed);
    return false;
  }
  packed.resize(packedLength);
  m_packed = std::move(packed);
  m_chosen = name;
  if (m_preview) m_preview->m_bitmap.DecodeBmp(bytes.data(), static_cast<uint32_t>(bytes.size()), false);
  plat::LogTrace("game: captcha picture %s packed to %zu bytes", name.c_str(), m_packed.size());
  Invalidate();
  return true;
}

void UICaptchaRegisterWnd::Register() {
  const std::string answer = m_answer ? m_answer->GetText() : "";
  if (answer.size() < kLeastAnswerBytes) {
    dialogparts::Box(RegisterText(kMsgAnswerTooShort), dialogparts::kBoxOk);
    return;
  }
  if (m_chosen.empty()) {
    dialogparts::Box(RegisterText(kMsgNoPicture), dialogparts::kBoxOk);
    return;
  }
  if (m_packed.empty()) {
    dialogparts::ChatLine(kPackError, kRegisterRed);
    return;
  }
  const std::string question = FormatMessageText(RegisterText(kMsgConfirmAnswer), {answer});
  if (dialogparts::Box(question, dialogparts::kBoxYesNo) == kBtnNo) return;
  SetButtonState(1);
  std::vector<uint8_t> packet = captchawnds::AnswerPacket(kPacketCaptchaRegisterRequest, answer);
  LEWriter(packet).U16(static_cast<uint16_t>(m_packed.size()));
  dialogparts::SendPacket(std::move(packet));
  if (CLanguage* language = CurrentLanguage()) language->ClearInput();
}

void UICaptchaRegisterWnd::SetButtonState(int32_t state) {
  if (m_ok) m_ok->m_disabled = state != 0 ? 1 : 0;
  Invalidate();
}

bool UICaptchaRegisterWnd::IsButtonDisabled() const { return m_ok && m_ok->m_disabled != 0; }

void UICaptchaRegisterWnd::OnDraw() {
  DrawFrameBox(0, 0, m_w, m_h, 0xFFFFFFFF);
  DrawTitleBar(true, "", 0);
  DrawRectFrame(34, 80, CaptchaPicture::kWidth + 2, CaptchaPicture::kHeight + 2, 0);
}

int64_t UICaptchaRegisterWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  if (message == kWndMsgCommand && a1 == kRegisterButtonId) {
    if (!IsButtonDisabled()) Register();
    return 0;
  }
  if (message == kWndMsgEntryPicked && sender == m_files && m_files) ChooseFile(m_files->GetSelectedText());
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
