#include "windows/shop/graphicsettingwnd.h"

#include <algorithm>
#include <string>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texturecache.h"
#include "context/contextaccess.h"
#include "context/optionstate.h"
#include "context/playeroperations.h"
#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

REGISTER_WINDOW(UIGraphicSettingWnd::kWindowId, UIGraphicSettingWnd);

namespace {

// The game settings close their combo drop-down first.
bool CloseGraphicSettings(UIWindows& mgr, int id) {
  mgr.CloseWindowById(kWindowIdComboBox);
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

WINDOW_CLOSE_STEP(UIGraphicSettingWnd::kWindowId, CloseGraphicSettings);

GraphicSettingHooks& GetGraphicSettingHooks() {
  static GraphicSettingHooks hooks;
  return hooks;
}

namespace {

using GfxWnd = UIGraphicSettingWnd;

constexpr int kGfxMsgTitle = 2374;
constexpr int kGfxMsgTabBasic = 3163;
constexpr int kGfxMsgTabAdvanced = 3164;
constexpr int kGfxMsgResetTip = 3165;
constexpr int kGfxMsgResetQuestion = 3166;
constexpr int kGfxMsgDetailQuestion = 3167;
constexpr int kGfxMsgRestartQuestion = 3168;
constexpr int kGfxMsgCommandList = 3195;
constexpr int kGfxMsgEmblemOn = 3527;
constexpr int kGfxMsgEmblemOff = 3528;
constexpr uint32_t kGfxEmblemColour = 0x64FFFF;
constexpr uint32_t kGfxTabLine = 0xC3C3C3;
constexpr const char* kGfxCloseTip = "Alt+D";
constexpr int kGfxBoxHeight = 12;
constexpr int kGfxSliderLength = 181;
constexpr int kGfxTabY = 17;
constexpr int kGfxTabLineY = 34;
constexpr int kGfxButtonMargin = 10;
constexpr int kGfxButtonBottom = 3;
constexpr int kGfxResetX = 5;
constexpr int kGfxTextPadding = 10;
constexpr int kGfxLabelX = 18;
constexpr uint32_t kGfxLabelColour = 0;

// The chat-command ids of the switches the basic tab shows.
constexpr int32_t kSwitchSnap = 46;
constexpr int32_t kSwitchSkillSnap = 45;
constexpr int32_t kSwitchItemSnap = 47;
constexpr int32_t kSwitchFog = 60;
constexpr int32_t kSwitchAura = 104;
constexpr int32_t kSwitchAura2 = 105;
constexpr int32_t kSwitchEffect = 8;
constexpr int32_t kSwitchLightMap = 117;
constexpr int32_t kSwitchNoCtrl = 107;
constexpr int32_t kSwitchNoShift = 103;
constexpr int32_t kSwitchBgm = 7;
constexpr int32_t kSwitchSound = 11;
constexpr int32_t kNoSwitch = 0;

// One check box: caption, width, place on its tab, the switch it shows (or none), and whether the
// switch is kept inverted (checked is 0).
struct GfxBoxRow {
  int caption;
  int width;
  int x;
  int y;
  int32_t commandId;
  bool inverted;
  const char* defaultKey;
  int32_t fallback;
};
constexpr int kGfxOn = 3089;
constexpr GfxBoxRow kGfxBoxes[GfxWnd::kBoxCount] = {
    {1999, 48, 95, 79, kSwitchSnap, false, "/snap", 0},
    {2000, 48, 195, 79, kSwitchSkillSnap, false, "/skillsnap", 0},
    {2001, 48, 295, 79, kSwitchItemSnap, false, "/itemsnap", 0},
    {3169, 48, 95, 111, kSwitchFog, false, "/fog", 1},
    {3170, 90, 195, 111, kSwitchAura, true, "/aura", 1},
    {3171, 80, 295, 111, kSwitchAura2, true, "/aura2", 0},
    {3172, 48, 95, 129, kSwitchEffect, false, "/effect", 1},
    {3173, 70, 195, 129, kSwitchLightMap, false, "/lightmap", 1},
    {2002, 48, 95, 175, kSwitchNoCtrl, false, "/noctrl", 1},
    {3174, 60, 195, 175, kSwitchNoShift, false, "/noshift", 0},
    {kGfxOn, 60, 331, 207, kSwitchBgm, false, "/bgm", 1},
    {kGfxOn, 60, 331, 239, kSwitchSound, false, "/sound", 1},
    {kGfxOn, 60, 95, 271, kNoSwitch, false, nullptr, 0},
    {3576, 60, 295, 129, kNoSwitch, false, nullptr, 0},
    {3577, 60, 95, 147, kNoSwitch, false, nullptr, 0},
    {3177, 60, 150, 171, kNoSwitch, false, nullptr, 0},
    {3178, 80, 150, 203, kNoSwitch, false, nullptr, 0},
    {1998, 60, 150, 235, kNoSwitch, false, nullptr, 0},
    {kGfxOn, 60, 150, 267, kNoSwitch, false, nullptr, 0},
};

struct GfxSliderRow {
  int x;
  int y;
  int range;
  int total;
};
constexpr GfxSliderRow kGfxSliders[GfxWnd::kSliderCount] = {
    {145, 207, GfxWnd::kVolumeMax, GfxWnd::kVolumeMax + 1},
    {145, 239, GfxWnd::kVolumeMax, GfxWnd::kVolumeMax + 1},
    {150, 107, GfxWnd::kDetailMax, GfxWnd::kDetailMax + 1},
    {150, 139, GfxWnd::kDetailMax, GfxWnd::kDetailMax + 1},
};

// The labels beside the controls: the tab, the text and the control whose row it names.
struct GfxLabelRow {
  int32_t tab;
  int text;
  int x;
  int y;
};
constexpr GfxLabelRow kGfxLabels[] = {
    {GfxWnd::kTabBasic, 1497, kGfxLabelX, 46},
    {GfxWnd::kTabBasic, 278, kGfxLabelX, 79},
    {GfxWnd::kTabBasic, 3179, kGfxLabelX, 111},
    {GfxWnd::kTabBasic, 3180, kGfxLabelX, 175},
    {GfxWnd::kTabBasic, 1485, kGfxLabelX, 209},
    {GfxWnd::kTabBasic, 1495, 95, 207},
    {GfxWnd::kTabBasic, 1496, 95, 239},
    {GfxWnd::kTabBasic, 3509, kGfxLabelX, 271},
    {GfxWnd::kTabAdvanced, 3181, kGfxLabelX, 43},
    {GfxWnd::kTabAdvanced, 3182, kGfxLabelX, 75},
    {GfxWnd::kTabAdvanced, 324, kGfxLabelX, 107},
    {GfxWnd::kTabAdvanced, 325, kGfxLabelX, 139},
    {GfxWnd::kTabAdvanced, 3183, kGfxLabelX, 171},
    {GfxWnd::kTabAdvanced, 3184, kGfxLabelX, 203},
    {GfxWnd::kTabAdvanced, 1998, kGfxLabelX, 235},
    {GfxWnd::kTabAdvanced, 3526, kGfxLabelX, 267},
};

int32_t GfxSwitchValue(int32_t commandId) {
  const GraphicSettingHooks& hooks = GetGraphicSettingHooks();
  return hooks.switchValue ? hooks.switchValue(commandId) : 0;
}

void GfxSetSwitch(int32_t commandId, int32_t value) {
  const GraphicSettingHooks& hooks = GetGraphicSettingHooks();
  if (hooks.setSwitch) hooks.setSwitch(commandId, value);
}

UIBitmapButton* GfxMakeButton(const char* stem, int32_t id) {
  auto* button = new UIBitmapButton();
  const std::string base = std::string(kUIFolder) + stem;
  button->SetBitmapName((base + ".bmp").c_str(), UIButton::kStateNormal);
  button->SetBitmapName((base + "_a.bmp").c_str(), UIButton::kStateHover);
  button->SetBitmapName((base + "_b.bmp").c_str(), UIButton::kStatePressed);
  button->Resize(button->m_bitmapWidth, button->m_bitmapHeight);
  button->SetId(id);
  return button;
}

void GfxInvalidateAll() {
  if (UIWindows* windows = InstanceUIWindows()) windows->InvalidateAll();
}

}  // namespace

bool UIGraphicSettingWnd::IsBasic(int box) const { return box < kBoxFullScreen; }

void UIGraphicSettingWnd::OnCreate(int width, int height) {
  AddCloseButton(kGfxCloseTip, width);
  m_tabs = new UITabControl();
  m_tabs->Create(1, kGfxTabY, kGfxTextPadding, 0, 0, 0, UITabControl::kDefaultBackground,
                 UITabControl::kDefaultBackground, UITabControl::kDefaultFrame, UITabControl::kDefaultFrame, 0, 0);
  m_tabs->AddTab(GetMsgString(kGfxMsgTabBasic));
  m_tabs->AddTab(GetMsgString(kGfxMsgTabAdvanced));
  m_tabs->Move(0, kGfxTabY);
  AddChild(m_tabs);

  m_reset = GfxMakeButton("btn_reset", kCmdReset);
  m_reset->SetToolTip(GetMsgString(kGfxMsgResetTip));
  m_apply = GfxMakeButton("btn_apply", kCmdApply);
  m_close = GfxMakeButton("btn_close", kCloseButtonId);
  m_close->Move(width - m_close->GetWidth() - kGfxButtonMargin, height - m_close->GetHeight() - kGfxButtonBottom);
  m_commandList = new UIBasicButton();
  const char* listCaption = GetMsgString(kGfxMsgCommandList);
  m_commandList->SetText(GetTextWidth(listCaption, 0, 0, kGfxBoxHeight, 0) + kGfxTextPadding, listCaption);
  m_commandList->SetId(kCmdCommandList);
  for (UIWindow* button : {static_cast<UIWindow*>(m_reset), static_cast<UIWindow*>(m_apply),
                           static_cast<UIWindow*>(m_close), static_cast<UIWindow*>(m_commandList)}) {
    AddChild(button);
  }

  MakeSelectors();
  for (int i = 0; i < kBoxCount; ++i) {
    auto* box = new UICheckBox();
    box->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                              GetMsgString(kGfxBoxes[i].caption));
    box->Resize(kGfxBoxes[i].width, kGfxBoxHeight);
    AddChild(box);
    m_boxes[i] = box;
  }
  for (int i = 0; i < kSliderCount; ++i) {
    auto* slider = new UIScrollBar();
    slider->Create(0, 0, UIScrollBar::kHorizontal, kGfxSliderLength);
    slider->SetRange(kGfxSliders[i].range, 1, kGfxSliders[i].total);
    AddChild(slider);
    m_sliders[i] = slider;
  }
  const ScreenStateData& screen = ScreenState;
  m_spriteDetail = std::clamp(screen.g_spriteMode, 0, kDetailMax);
  m_textureDetail = std::clamp(screen.g_textureMode, 0, kDetailMax);
  m_sliders[kSliderSprite]->SetPos(m_spriteDetail);
  m_sliders[kSliderTexture]->SetPos(m_textureDetail);
  const OptionValues* options = ContextOptions();
  m_boxes[kBoxFullScreen]->SetCheckQuiet(screen.g_isFullScreenMode != 0 ? 1 : 0);
  m_boxes[kBoxMouseLock]->SetCheckQuiet(options && options->m_bMouseExclusive ? 1 : 0);
  m_boxes[kBoxTrilinear]->SetCheckQuiet(screen.g_trilinearFilter != 0 ? 1 : 0);
  LoadControls();
  Layout();
}

void UIGraphicSettingWnd::LoadControls() {
  m_loading = true;
  const OptionValues* options = ContextOptions();
  for (int i = 0; i <= kBoxShowMapName; ++i) {
    int32_t value = 0;
    if (kGfxBoxes[i].commandId != kNoSwitch) {
      value = GfxSwitchValue(kGfxBoxes[i].commandId) != 0 ? 1 : 0;
      if (kGfxBoxes[i].inverted) value = 1 - value;
    } else if (options) {
      value = i == kBoxZoomOut        ? options->m_zoomOption
              : i == kBoxExtendDamage ? options->m_bExtendDamage
                                      : options->m_bShowMapName;
    }
    m_boxes[i]->SetCheck(value != 0 ? 1 : 0);
  }
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    m_sliders[kSliderMusic]->SetPos(std::clamp(sound->GetStreamVolume(), 0, kVolumeMax));
    m_sliders[kSliderEffect]->SetPos(std::clamp(sound->GetSoundVolume(), 0, kVolumeMax));
  }
  m_boxes[kBoxEmblemFrame]->SetCheckQuiet(options && options->m_emblemFrameOption ? 1 : 0);
  m_loading = false;
}

void UIGraphicSettingWnd::Layout() {
  const bool basic = m_tab == kTabBasic;
  for (int i = 0; i < kBoxCount; ++i) {
    const bool shown = IsBasic(i) == basic;
    m_boxes[i]->Move(shown ? kGfxBoxes[i].x : kParked, shown ? kGfxBoxes[i].y : kParked);
  }
  PlaceSelectors(basic);
  for (int i = 0; i < kSliderCount; ++i) {
    const bool shown = (i <= kSliderEffect) == basic;
    m_sliders[i]->Move(shown ? kGfxSliders[i].x : kParked, shown ? kGfxSliders[i].y : kParked);
  }
  if (basic) {
    m_reset->Move(kGfxResetX, m_h - m_reset->GetHeight() - kGfxButtonBottom);
    m_commandList->Move(m_reset->GetX() + m_reset->GetWidth() + kGfxResetX, m_reset->GetY());
    m_apply->Move(kParked, kParked);
  } else {
    m_reset->Move(kParked, kParked);
    m_commandList->Move(kParked, kParked);
    PlaceApplyButton();
  }
}

void UIGraphicSettingWnd::PlaceApplyButton() {
  if (m_tab != kTabAdvanced || ApplyState() == kApplyNothing) {
    m_apply->Move(kParked, kParked);
    return;
  }
  m_apply->Move(m_close->GetX() - m_apply->GetWidth() - kGfxButtonMargin,
                m_h - m_apply->GetHeight() - kGfxButtonBottom);
}

int32_t UIGraphicSettingWnd::ApplyState() const {
  const ScreenStateData& screen = ScreenState;
  if (m_deviceIndex != screen.g_deviceCount || m_modeIndex != screen.g_modeCount ||
      m_boxes[kBoxFullScreen]->IsChecked() != (screen.g_isFullScreenMode != 0 ? 1 : 0)) {
    return kApplyRestart;
  }
  const OptionValues* options = ContextOptions();
  const int32_t mouseLock = options && options->m_bMouseExclusive ? 1 : 0;
  if (m_spriteDetail != screen.g_spriteMode || m_textureDetail != screen.g_textureMode ||
      m_boxes[kBoxMouseLock]->IsChecked() != mouseLock ||
      m_boxes[kBoxTrilinear]->IsChecked() != (screen.g_trilinearFilter != 0 ? 1 : 0)) {
    return kApplyDetail;
  }
  return kApplyNothing;
}

void UIGraphicSettingWnd::OnBoxChanged(int box, int32_t checked) {
  const GfxBoxRow& row = kGfxBoxes[box];
  OptionValues* options = ContextOptions();
  if (row.commandId != kNoSwitch) {
    const int32_t value = row.inverted ? 1 - checked : checked;
    if (GfxSwitchValue(row.commandId) != value) GfxSetSwitch(row.commandId, value);
  } else if (box == kBoxZoomOut) {
    if (options) options->m_zoomOption = checked;
    ScreenState.g_maxOutdoorViewDistance =
        checked ? ScreenStateData::kZoomedOutdoorViewDistance : ScreenStateData::kMaxOutdoorViewDistance;
  } else if (box == kBoxExtendDamage) {
    if (options) options->m_bExtendDamage = checked;
  } else if (box == kBoxShowMapName) {
    if (options) options->m_bShowMapName = checked;
  } else if (box == kBoxEmblemFrame) {
    if (options) options->m_emblemFrameOption = checked;
    if (UIWindows* windows = InstanceUIWindows()) {
      windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
      windows->OnManagerMessage(kMgrMsgChatLine,
                                reinterpret_cast<intptr_t>(GetMsgString(checked ? kGfxMsgEmblemOn : kGfxMsgEmblemOff)),
                                kGfxEmblemColour, 0, 0);
    }
  } else if (!m_loading) {
    PlaceApplyButton();
  }
  if (UIWindows* windows = InstanceUIWindows()) {
    if (UIWindow* list = windows->FindWindowById(kWindowIdCommandList)) list->Invalidate();
  }
  Invalidate();
}

int32_t UIGraphicSettingWnd::OnSlider(UIWindow* sender, int32_t delta) {
  int slider = -1;
  for (int i = 0; i < kSliderCount; ++i) {
    if (sender == m_sliders[i]) slider = i;
  }
  if (slider < 0) return 0;
  CSoundMgr* sound = InstanceCSoundMgr();
  int32_t before = 0;
  int32_t after = 0;
  if (slider == kSliderMusic || slider == kSliderEffect) {
    if (!sound) return 0;
    before = slider == kSliderMusic ? sound->GetStreamVolume() : sound->GetSoundVolume();
    after = std::clamp(before + delta, 0, kVolumeMax);
    if (slider == kSliderMusic) {
      sound->SetStreamVolume(after);
      sound->SetMusicVolume(sound->GetStreamVolume());
    } else {
      sound->SetSoundVolume(after);
      sound->Set3dSoundVolume(after);
    }
  } else {
    int32_t& detail = slider == kSliderSprite ? m_spriteDetail : m_textureDetail;
    before = detail;
    after = std::clamp(before + delta, 0, kDetailMax);
    detail = after;
    PlaceApplyButton();
  }
  m_sliders[slider]->SetPos(after);
  m_sliders[slider]->Invalidate();
  Invalidate();
  return after - before;
}

void UIGraphicSettingWnd::Apply() {
  const int32_t state = ApplyState();
  ScreenStateData& screen = ScreenState;
  if (state == kApplyRestart) {
    if (!wndparts::AskYesNo(GetMsgString(kGfxMsgRestartQuestion))) return;
    // An index outside the device's list (a stored mode before every offered one) takes its first.
    if (!m_modes.empty() && (m_modeIndex < 0 || static_cast<size_t>(m_modeIndex) >= m_modes.size())) m_modeIndex = 0;
    if (m_deviceIndex != screen.g_deviceCount || m_modeIndex != screen.g_modeCount) {
      screen.g_deviceCount = m_deviceIndex;
      screen.g_modeCount = m_modeIndex;
      StoreDeviceName();
      // A device without offered modes keeps the stored size.
      if (m_modeIndex >= 0 && static_cast<size_t>(m_modeIndex) < m_modes.size()) {
        const DisplayModeRecord& mode = m_modes[static_cast<size_t>(m_modeIndex)];
        screen.g_screenWidth = mode.width;
        screen.g_screenHeight = mode.height;
        screen.g_bitPerPixel = mode.bitCount;
      }
    }
    screen.g_isFullScreenMode = m_boxes[kBoxFullScreen]->IsChecked();
    const GraphicSettingHooks& hooks = GetGraphicSettingHooks();
    if (hooks.quitForRestart) hooks.quitForRestart();
    return;
  }
  if (state != kApplyDetail || !wndparts::AskYesNo(GetMsgString(kGfxMsgDetailQuestion))) return;
  screen.g_spriteMode = m_spriteDetail;
  RenderOptions.g_halveSpriteWidth = m_spriteDetail == 0 ? 1 : 0;
  RenderOptions.g_halveSpriteHeight = m_spriteDetail <= 1 ? 1 : 0;
  screen.g_textureMode = m_textureDetail;
  const int32_t divisor = m_textureDetail == 0 ? 4 : m_textureDetail == 1 ? 2 : 1;
  const bool divisorChanged = RenderOptions.TextureDetailDivisor != divisor;
  RenderOptions.TextureDetailDivisor = divisor;
  const int32_t trilinear = m_boxes[kBoxTrilinear]->IsChecked();
  const bool trilinearChanged = trilinear != (screen.g_trilinearFilter != 0 ? 1 : 0);
  screen.g_trilinearFilter = trilinear;
  if (trilinearChanged) {
    if (CGraphicsDevice* device = InstanceCGraphicsDevice()) device->UpdateMipmapFlags();
  }
  if (trilinearChanged || divisorChanged) {
    if (CTextureCache* textures = InstanceCTextureCache()) textures->ReloadAll();
  }
  if (OptionValues* options = ContextOptions())
    options->m_bMouseExclusive = m_boxes[kBoxMouseLock]->IsChecked() ? 1 : 0;
  PlaceApplyButton();
  Invalidate();
}

void UIGraphicSettingWnd::ResetToDefaults() {
  if (!wndparts::AskYesNo(GetMsgString(kGfxMsgResetQuestion))) return;
  GfxInvalidateAll();
  if (CSkinMgr* skins = InstanceCSkinMgr()) skins->SelectSkin(-1);
  const bool context = HasClientContext();
  for (const GfxBoxRow& row : kGfxBoxes) {
    if (!row.defaultKey) continue;
    const int32_t value = context ? ContextGetDefaultOptionValue(row.defaultKey, row.fallback) : row.fallback;
    if (GfxSwitchValue(row.commandId) != value) GfxSetSwitch(row.commandId, value);
  }
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    constexpr int32_t kGfxDefaultVolume = 100;
    const int32_t bgm = context ? ContextGetDefaultOptionValue("Bgm_Volume", kGfxDefaultVolume) : kGfxDefaultVolume;
    const int32_t effect =
        context ? ContextGetDefaultOptionValue("Effect_Volume", kGfxDefaultVolume) : kGfxDefaultVolume;
    sound->SetStreamVolume(bgm);
    sound->SetMusicVolume(sound->GetStreamVolume());
    sound->SetSoundVolume(effect);
    sound->Set3dSoundVolume(effect);
  }
  LoadControls();
}

void UIGraphicSettingWnd::OnDraw() {
  DrawTitleBar(false, "", m_w);
  const char* title = GetMsgString(kGfxMsgTitle);
  TextOut(17, 4, title, 0, 0, kGfxBoxHeight, 0xFFFFFF, 0);
  TextOut(16, 3, title, 0, 0, kGfxBoxHeight, 0, 0);
  DrawBackground(kGfxTabY, m_w, nullptr);
  if (m_tabs) {
    const int right = m_tabs->GetX() + m_tabs->GetWidth();
    FillRect(right, kGfxTabLineY, std::max(0, m_w - right), 1, kGfxTabLine);
  }
  DrawButtonBar(2, m_w, 1);
  DrawSelectors();
  for (const GfxLabelRow& label : kGfxLabels) {
    if (label.tab == m_tab)
      TextOut(label.x, label.y, GetMsgString(label.text), 0, 0, kGfxBoxHeight, kGfxLabelColour, 0);
  }
}

void UIGraphicSettingWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

int64_t UIGraphicSettingWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  UIWindows* windows = InstanceUIWindows();
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kCmdClose:
        case kCloseButtonId:
          if (windows) windows->CloseWindowById(kWindowId);
          return 0;
        case UICheckBox::kWindowId:
          for (int i = 0; i < kBoxCount; ++i) {
            if (sender == m_boxes[i]) OnBoxChanged(i, a2 != 0 ? 1 : 0);
          }
          return 0;
        case kCmdSkinList:
        case kCmdDeviceList:
        case kCmdModeList: OpenList(static_cast<int32_t>(a1)); return 0;
        case kCmdApply: Apply(); return 0;
        case kCmdReset: ResetToDefaults(); return 0;
        case kCmdCommandList:
          if (!windows) return 0;
          if (windows->FindWindowById(kWindowIdCommandList)) windows->CloseWindowById(kWindowIdCommandList);
          else windows->CreateWindowById(kWindowIdCommandList);
          return 0;
        default: break;
      }
      break;
    case kWndMsgScrollHorizontal: return OnSlider(sender, static_cast<int32_t>(a1));
    case kWndMsgScrollLeft: return OnSlider(sender, -1);
    case kWndMsgScrollRight: return OnSlider(sender, 1);
    case kWndMsgTabChosen:
      if (a1 != m_tab && (a1 == kTabBasic || a1 == kTabAdvanced)) m_tab = static_cast<int32_t>(a1);
      Layout();
      Invalidate();
      return 0;
    case kWndMsgRefreshData: LoadControls(); return 0;
    case kWndMsgRefresh: Invalidate(); return 0;
    case kWndMsgEntryPicked: ChooseRow(static_cast<int32_t>(a1)); return 0;
    case kWndMsgSetUp:
      m_savedRect = reinterpret_cast<UIRectInfo*>(a1);
      if (!m_savedRect) return 0;
      // The record's rule wants exactly 400 x 350 on the screen, else (200, 200).
      CheckRectRuleOnScreen("UIGraphicSettingWnd", *m_savedRect);
      Move(m_savedRect->x, m_savedRect->y);
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
