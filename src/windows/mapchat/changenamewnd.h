#pragma once
// The character rename window (window 128): the selection window hands it the chosen character's
// record; OK checks the typed name in a fixed order, asks for confirmation and sends the rename
// request itself (0x08FC) with the name cut to its 24-byte field.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

struct CharacterRecord;
class UIBitmapEditCtrl;

class UIChangeNameWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdChangeName;
  static constexpr int kNameBytes = 24;
  // The messages of the checks, in their order.
  static constexpr int kMsgLinkTag = 2812;
  static constexpr int kMsgLineFeed = 3334;
  static constexpr int kMsgNotAscii = 2018;
  static constexpr int kMsgTooShort = 21;
  static constexpr int kMsgForbidden = 20;
  static constexpr int kMsgEdgeBlank = 199;
  static constexpr int kMsgTooLong = 531;
  static constexpr int kMsgConfirm = 1213;
  static constexpr int kMinBytes = 4;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Single-byte characters count 1, double-byte ones (code page 949) 2: the name fits below 24.
  static bool FitsNameWidth(const std::string& name);
  // The maker's name in Korean or Latin letters, or "[gm" starting at offset 0, 1 or 2.
  static bool IsReservedName(const std::string& name);
  UIBitmapEditCtrl* GetEdit() const { return m_edit; }

 private:
  void Confirm();

  UIBitmapEditCtrl* m_edit = nullptr;
  CharacterRecord* m_record = nullptr;  // the selection window's
};
