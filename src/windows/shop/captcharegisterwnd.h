#pragma once
// The captcha registration (window 284): an administrator picks a 220 x 90 BMP of the client's
// "captcha" folder, types its answer and registers it (0x0A52); once the server takes the answer
// (0x0A53 result 0) the packed picture is uploaded in pieces, and 0x0A55 confirms it. The OK button
// stays disabled from the press until that confirmation.
//
// The list offers only plain file names of that folder (no link, no folder, nothing a name could
// lead out of it through), and a file is read only up to the size a captcha can have unpacked.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICaptchaImage;
class UIComboBoxDefWnd;
class UIEditCtrl;
class UIStaticText;

class UICaptchaRegisterWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdCaptchaRegister;
  static constexpr int32_t kRegisterButtonId = 328;
  static constexpr size_t kLeastAnswerBytes = 4;
  static constexpr int kMsgAnswerTooShort = 2872;
  static constexpr int kMsgConfirmAnswer = 2873;
  static constexpr int kMsgNoPicture = 2874;
  static constexpr const char* kSizeError = "image size error";
  static constexpr const char* kPackError = "compress data size error";

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The folder the pictures are picked from, on disk.
  static std::string CaptchaFolder();
  // The names the list offers: the plain *.bmp files of the folder, in the system's order.
  static std::vector<std::string> ListCaptchaFiles(const std::string& folder);
  // Reads, checks and packs the named file of the folder; false (the choice before kept) for a
  // name the list would not offer, a file that cannot be read, is too large or no 220 x 90 BMP.
  bool ChooseFile(const std::string& name);
  // The checks in order, the confirmation, then the answer and the packed size to the server.
  void Register();

  // 0 enables the OK button again, anything else disables it.
  void SetButtonState(int32_t state);
  bool IsButtonDisabled() const;
  // The chosen picture, packed: what the upload sends.
  std::span<const uint8_t> PictureData() const { return m_packed; }
  const std::string& ChosenFile() const { return m_chosen; }
  UIEditCtrl* Answer() const { return m_answer; }
  UIComboBoxDefWnd* Files() const { return m_files; }
  UIStaticText* FolderText() const { return m_folderText; }

 private:
  UIStaticText* m_folderText = nullptr;
  UIComboBoxDefWnd* m_files = nullptr;
  UICaptchaImage* m_preview = nullptr;
  UIEditCtrl* m_answer = nullptr;
  UIBitmapButton* m_ok = nullptr;
  std::string m_chosen;
  std::vector<uint8_t> m_packed;
};
