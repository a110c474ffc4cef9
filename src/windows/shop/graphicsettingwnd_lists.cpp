// The game settings window's selectors: the skin on the basic tab, the display device and its
// resolution on the advanced tab. Each opens the drop-down list (window 26) of its choices under
// itself; the row picked there comes back as message 39.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "3dlib/displaydevices.h"
#include "context/screenstate.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/shop/graphicsettingwnd.h"

namespace {

using GfxListWnd = UIGraphicSettingWnd;

constexpr int kGfxListMsgBasicSkin = 3090;
constexpr int kGfxListMsgSkinTip = 3091;
constexpr int kGfxListMsgDeviceTip = 3175;
constexpr int kGfxListMsgModeTip = 3176;
constexpr uint32_t kGfxSelectorColour = 0xC0C0C0;
constexpr int kGfxSelectorBoxHeight = 18;
constexpr int kGfxSelectorTextX = 3;
constexpr int kGfxSelectorTextY = 4;
constexpr int kGfxSelectorFont = 12;
constexpr int kGfxListOffsetX = 1;
constexpr int kGfxListOffsetY = 18;
constexpr int kGfxModeMinHeight = 664;
constexpr int kGfxModeMaxHeight = 1440;
constexpr int kGfxModeMaxWidth = 2048;

struct GfxSelectorRow {
  int32_t buttonId;
  int tip;
  int32_t tab;
  int x;
  int y;
};
constexpr GfxSelectorRow kGfxSelectorRows[GfxListWnd::kSelectorCount] = {
    {GfxListWnd::kCmdSkinList, kGfxListMsgSkinTip, GfxListWnd::kTabBasic, 95, 43},
    {GfxListWnd::kCmdDeviceList, kGfxListMsgDeviceTip, GfxListWnd::kTabAdvanced, 150, 43},
    {GfxListWnd::kCmdModeList, kGfxListMsgModeTip, GfxListWnd::kTabAdvanced, 150, 75},
};

// The d-th hardware device of the list, or null.
const DisplayDeviceRecord* GfxHardwareDevice(int32_t d) {
  int32_t seen = 0;
  for (const DisplayDeviceRecord& device : DisplayDevices()) {
    if (!device.hardware) continue;
    if (seen++ == d) return &device;
  }
  return nullptr;
}

std::string GfxModeText(const DisplayModeRecord& mode) {
  char text[48];
  std::snprintf(text, sizeof text, "%d x %d x %d", mode.width, mode.height, mode.bitCount);
  return text;
}

template <class T>
const T* GfxAt(const std::vector<T>& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

bool UIGraphicSettingWnd::OffersMode(const DisplayModeRecord& mode) {
  return mode.height >= kGfxModeMinHeight && mode.height <= kGfxModeMaxHeight && mode.width <= kGfxModeMaxWidth &&
         (mode.bitCount == 16 || mode.bitCount == 32);
}

void UIGraphicSettingWnd::MakeSelectors() {
  m_deviceNames.clear();
  for (const DisplayDeviceRecord& device : DisplayDevices()) {
    if (device.hardware) m_deviceNames.push_back(device.description);
  }
  const ScreenStateData& screen = ScreenState;
  m_deviceIndex = screen.g_deviceCount;
  m_modeIndex = screen.g_modeCount;
  BuildModeList(m_deviceIndex);
  for (int i = 0; i < kSelectorCount; ++i) {
    auto* selector = new UINoneVisibleButton();
    selector->Create(kSelectorWidth, kSelectorHeight);
    selector->SetId(kGfxSelectorRows[i].buttonId);
    selector->SetToolTip(GetMsgString(kGfxSelectorRows[i].tip));
    AddChild(selector);
    m_selectors[static_cast<size_t>(i)] = selector;
  }
}

void UIGraphicSettingWnd::StoreDeviceName() const {
  SetupSettingsData& setup = StartupState.SetupSettings;
  const std::string* name = GfxAt(m_deviceNames, m_deviceIndex);
  const std::string text = name ? *name : std::string();
  // Cut on a whole character, with room for the terminating zero.
  const size_t length = plat::CodePageOf(949).FitBytes(text.data(), text.size(), sizeof setup.deviceName - 1);
  std::memset(setup.deviceName, 0, sizeof setup.deviceName);
  std::memcpy(setup.deviceName, text.data(), length);
  // The device's id goes with its name, so the next start finds the same device.
  if (const DisplayDeviceRecord* device = GfxHardwareDevice(m_deviceIndex)) {
    static_assert(sizeof setup.guidDevice == std::tuple_size_v<decltype(device->id)>);
    std::memcpy(setup.guidDevice, device->id.data(), sizeof setup.guidDevice);
  }
}

void UIGraphicSettingWnd::BuildModeList(int32_t device) {
  m_modeTexts.clear();
  m_modes.clear();
  const DisplayDeviceRecord* record = GfxHardwareDevice(device);
  if (!record) return;
  ScreenStateData& screen = ScreenState;
  for (const DisplayModeRecord& mode : record->modes) {
    if (OffersMode(mode)) {
      m_modeTexts.push_back(GfxModeText(mode));
      m_modes.push_back(mode);
    }
    // A stored mode that is not offered chooses the offered mode just before it.
    if (mode.width == screen.g_screenWidth && mode.height == screen.g_screenHeight &&
        mode.bitCount == screen.g_bitPerPixel) {
      m_modeIndex = static_cast<int32_t>(m_modes.size()) - 1;
      screen.g_modeCount = m_modeIndex;
    }
  }
}

void UIGraphicSettingWnd::PlaceSelectors(bool basic) {
  for (int i = 0; i < kSelectorCount; ++i) {
    const GfxSelectorRow& row = kGfxSelectorRows[i];
    const bool shown = (row.tab == kTabBasic) == basic;
    m_selectors[static_cast<size_t>(i)]->Move(shown ? row.x : kParked, shown ? row.y : kParked);
  }
}

std::string UIGraphicSettingWnd::SelectorText(int selector) const {
  if (selector == kSelectorSkin) {
    const CSkinMgr* skins = InstanceCSkinMgr();
    if (!skins || skins->GetCurrent() < 0) {
      const char* basic = GetMsgString(kGfxListMsgBasicSkin);
      return basic ? basic : CSkinMgr::kBasicSkinName;
    }
    return skins->GetCurrentSkinName();
  }
  if (selector == kSelectorDevice) {
    const std::string* name = GfxAt(m_deviceNames, m_deviceIndex);
    return name ? *name : std::string();
  }
  // A stored mode outside the list shows no text.
  const std::string* text = GfxAt(m_modeTexts, m_modeIndex);
  return text ? *text : std::string();
}

void UIGraphicSettingWnd::DrawSelectors() {
  CBitmapRes* button = LoadUIBitmapIfPresent(std::string(kUIFolder) + "basic_interface\\txtbox_btn_a.bmp");
  for (int i = 0; i < kSelectorCount; ++i) {
    const UINoneVisibleButton* selector = m_selectors[static_cast<size_t>(i)];
    if (kGfxSelectorRows[i].tab != m_tab || !selector) continue;
    const int x = selector->GetX(), y = selector->GetY();
    FillRect(x, y, kSelectorWidth, kGfxSelectorBoxHeight, kGfxSelectorColour);
    if (button) DrawBitmap(x + kSelectorWidth - button->GetWidth(), y, button, true);
    const std::string text = SelectorText(i);
    TextOut(x + kGfxSelectorTextX, y + kGfxSelectorTextY, text.c_str(), 0, 0, kGfxSelectorFont, 0, 0);
  }
}

std::vector<std::string> UIGraphicSettingWnd::ListRows(int32_t buttonId, int32_t& current) const {
  std::vector<std::string> rows;
  current = 0;
  if (buttonId == kCmdSkinList) {
    const char* basic = GetMsgString(kGfxListMsgBasicSkin);
    rows.emplace_back(basic ? basic : CSkinMgr::kBasicSkinName);
    if (const CSkinMgr* skins = InstanceCSkinMgr()) {
      for (int i = 0; i < skins->GetSkinCount(); ++i) rows.emplace_back(skins->GetSkinName(i));
      current = skins->GetCurrent() + 1;
    }
  } else if (buttonId == kCmdDeviceList) {
    rows = m_deviceNames;
    current = m_deviceIndex;
  } else if (buttonId == kCmdModeList) {
    rows = m_modeTexts;
    current = m_modeIndex;
  }
  return rows;
}

void UIGraphicSettingWnd::OpenList(int32_t buttonId) {
  UIWindows* windows = InstanceUIWindows();
  const auto selector = std::find_if(m_selectors.begin(), m_selectors.end(),
                                     [buttonId](const UINoneVisibleButton* s) { return s && s->GetId() == buttonId; });
  if (!windows || selector == m_selectors.end()) return;
  if (windows->FindWindowById(kWindowIdComboBox)) windows->CloseWindowById(kWindowIdComboBox);
  UIWindow* list = windows->CreateWindowById(kWindowIdComboBox);
  if (!list) return;
  m_listOwner = buttonId;
  int32_t current = 0;
  const std::vector<std::string> rows = ListRows(buttonId, current);
  for (const std::string& row : rows)
    list->HandleMessage(this, kWndMsgAddEntry, wndparts::TextArg(row.c_str()), 0, 0, 0);
  list->HandleMessage(this, kWndMsgSelectRow, current, 0, 0, 0);
  const int height = std::min(kListRowHeight * static_cast<int>(rows.size()), kListMaxHeight);
  list->Resize(kSelectorWidth, height);
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  int gx = 0, gy = 0;
  (*selector)->GetGlobalPos(gx, gy);
  list->Move(gx + kGfxListOffsetX, gy + kGfxListOffsetY);
}

void UIGraphicSettingWnd::ChooseRow(int32_t row) {
  if (m_listOwner == kCmdSkinList) {
    CSkinMgr* skins = InstanceCSkinMgr();
    if (skins && row - 1 != skins->GetCurrent() && row >= 0 && row <= skins->GetSkinCount()) {
      if (UIWindows* windows = InstanceUIWindows()) windows->InvalidateAll();
      skins->SelectSkin(row - 1);
    }
  } else if (m_listOwner == kCmdDeviceList) {
    if (row != m_deviceIndex && GfxAt(m_deviceNames, row)) {
      m_deviceIndex = row;
      BuildModeList(m_deviceIndex);
      PlaceApplyButton();
    }
  } else if (m_listOwner == kCmdModeList) {
    if (row != m_modeIndex && GfxAt(m_modeTexts, row)) {
      m_modeIndex = row;
      PlaceApplyButton();
    }
  }
  Invalidate();
}
