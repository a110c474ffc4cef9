#include "windows/content/hotkeyguidewnd.h"

#include <algorithm>

#include "context/playeroperations.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UIHotkeyGuideWnd::kWindowId, UIHotkeyGuideWnd);

namespace {

constexpr int kGuideMsgTitle = 3128;
constexpr int kGuideMsgKeySettings = 3148;
constexpr int kGuideMsgOption = 3129;
constexpr int kGuideMsgClose = 3045;
constexpr int kGuideMsgSkillKeys = 3130;
constexpr int kGuideMsgCapture = 3131;
constexpr int kGuideMsgZoomIn = 3132;
constexpr int kGuideMsgZoomOut = 3133;
constexpr int kGuideMsgMove = 3139;
constexpr int kGuideMsgTurn = 3140;
constexpr int32_t kGuideKeyBindingTab = 1;
constexpr int32_t kGuideKeyBindingGroup = 1;  // the interface keys (the script's 2)

constexpr int kGuideFontHeight = 12;
constexpr int kGuideBold = 700;
constexpr uint32_t kGuideCaptionColour = 0x2B2625;
constexpr uint32_t kGuideLabelColour = 0xA55139;
constexpr uint32_t kGuideSkillNoteColour = 0x5B2C24;

constexpr int kGuideRowsPerColumn = 6;
constexpr int kGuideButtonX = 26;
constexpr int kGuideButtonY = 310;
constexpr int kGuideColumnStep = 246;
constexpr int kGuideRowStep = 30;
constexpr int kGuideButtonWidth = 118;
constexpr int kGuideLabelX = 156;
constexpr int kGuideLabelY = 315;
constexpr int kGuideLabelColumn = 100;
constexpr int kGuideSettingsX = 763;
constexpr int kGuideSettingsY = 462;

constexpr int kGuidePieceWidth = 6;
constexpr int kGuideSquareKey = 36;
constexpr int kGuideTallKey = 75;

struct GuideNote {
  int first;
  int second;  // 0: one message alone
  int x, y, width, height;
  uint32_t colour;
};
constexpr GuideNote kGuideNotes[] = {
    {kGuideMsgOption, kGuideMsgClose, 4, 32, 75, 12, kGuideCaptionColour},
    {kGuideMsgSkillKeys, 0, 207, 34, 159, 11, kGuideSkillNoteColour},
    {kGuideMsgCapture, 0, 604, 32, 75, 12, kGuideCaptionColour},
    {kGuideMsgZoomIn, kGuideMsgZoomOut, 791, 313, 102, 12, kGuideCaptionColour},
    {kGuideMsgMove, 0, 770, 346, 55, 12, kGuideCaptionColour},
    {kGuideMsgTurn, 0, 859, 346, 55, 12, kGuideCaptionColour},
};

const char* GuideText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

void DrawGuideBitmap(UIWindow& window, const std::string& name, int x, int y, bool colourKey) {
  if (CBitmapRes* bitmap = LoadUIBitmap(UIHotkeyGuideWnd::BitmapPath(name))) window.DrawBitmap(x, y, bitmap, colourKey);
}

}  // namespace

std::string UIHotkeyGuideWnd::BitmapPath(const std::string& name) {
  return std::string(kUIFolder) + "hotkey_guide\\" + name;
}

void UIHotkeyGuideWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("", 0);
  m_keys = hotkeyguide::MakeKeyLayout(GuideText(hotkeyguide::kMsgHanja));
  // The bindings are read once: a change while the guide is open shows at the next opening.
  for (const HotkeyGuideFunction& function : hotkeyguide::kFunctions) {
    HotkeyGuideEntry entry{function.messageId, 0, 0};
    if (function.hotKeyIndex == hotkeyguide::kFixedEsc) {
      entry.keyCode = hotkeyguide::kKeyEsc;
    } else {
      ShortcutState::HotKeyDef binding;
      ContextGetHotKey(binding, kGuideKeyBindingGroup, function.hotKeyIndex);
      entry.keyCode = binding.keyCode;
      entry.modifierCode = binding.modifierKey;
    }
    m_entries.push_back(entry);
  }
  for (size_t n = 0; n < m_entries.size(); ++n) {
    const int column = static_cast<int>(n) / kGuideRowsPerColumn;
    const int row = static_cast<int>(n) % kGuideRowsPerColumn;
    auto* button = new UIBasicButton();
    button->Create(kGuideButtonWidth, UIBasicButton::kHeight);
    button->SetText(kGuideButtonWidth, GuideText(m_entries[n].messageId));
    // A name wider than the button is kept all the same (the answer is not needed).
    button->Move(kGuideButtonX + kGuideColumnStep * column, kGuideButtonY + kGuideRowStep * row);
    button->SetId(m_entries[n].messageId);
    AddChild(button);
    m_functionButtons.push_back(button);
  }
  auto* settings = new UIBmpTextButton();
  const char* const names[] = {"bt_keysettings_normal.bmp", "bt_keysettings_over.bmp", "bt_keysettings_press.bmp"};
  for (int state = 0; state < 3; ++state) settings->SetBitmapName(BitmapPath(names[state]).c_str(), state);
  settings->Create(settings->m_bitmapWidth, settings->m_bitmapHeight);
  settings->m_bmpCaption = GuideText(kGuideMsgKeySettings);
  settings->Move(kGuideSettingsX, kGuideSettingsY);
  settings->SetId(kCmdKeySettings);
  AddChild(settings);
}

void UIHotkeyGuideWnd::OnProcess() {
  const auto pressed = std::find_if(m_functionButtons.begin(), m_functionButtons.end(),
                                    [](const UIBasicButton* b) { return b->GetState() == UIButton::kStatePressed; });
  if (pressed == m_functionButtons.end()) {
    if (m_highlighted == kNoFunction) return;
    m_highlightedKeys.clear();
    m_highlighted = kNoFunction;
    Invalidate();
    return;
  }
  const int32_t id = (*pressed)->GetId();
  if (id == m_highlighted) return;
  m_highlightedKeys.clear();
  const auto entry =
      std::find_if(m_entries.begin(), m_entries.end(), [id](const HotkeyGuideEntry& e) { return e.messageId == id; });
  if (entry != m_entries.end() && entry->keyCode != 0) {
    m_highlightedKeys.push_back(entry->keyCode);
    if (entry->modifierCode != 0) m_highlightedKeys.push_back(entry->modifierCode);
  }
  m_highlighted = id;
  Invalidate();
}

std::vector<UIHotkeyGuideWnd::Piece> UIHotkeyGuideWnd::KeyShapePieces(const HotkeyGuideKeyPlace& place) {
  const int x = place.x, y = place.y, w = place.width;
  if (w == kGuideSquareKey) return {{place.height == kGuideTallKey ? "bt_enter2.bmp" : "bt_keyboard.bmp", x, y}};
  std::vector<Piece> pieces{{"bt_left.bmp", x, y}};
  const int inner = w - 2 * kGuidePieceWidth;
  for (int i = 1; i <= inner / kGuidePieceWidth; ++i) pieces.push_back({"bt_mid.bmp", x + kGuidePieceWidth * i, y});
  if (inner % kGuidePieceWidth != 0) pieces.push_back({"bt_mid.bmp", x + w - 2 * kGuidePieceWidth, y});
  pieces.push_back({"bt_right.bmp", x + w - kGuidePieceWidth, y});
  return pieces;
}

int UIHotkeyGuideWnd::CaptionX(const HotkeyGuideKeyPlace& place, int textWidth) {
  switch (place.alignment) {
    case HotkeyGuideKeyPlace::kAlignCentre: return place.x + static_cast<int>((place.width - textWidth) * 0.5);
    case HotkeyGuideKeyPlace::kAlignLeft: return place.x + place.inset;
    case HotkeyGuideKeyPlace::kAlignRight: return place.x + place.width - place.inset - textWidth;
    default: return place.x;
  }
}

int UIHotkeyGuideWnd::CaptionY(const HotkeyGuideKeyPlace& place) {
  return place.y + static_cast<int>((place.height - kGuideFontHeight) * 0.5);
}

std::string UIHotkeyGuideWnd::CaptionOf(int32_t code) const {
  // Looked up without inserting: an unknown code has an empty caption and adds no key.
  const auto key = m_keys.find(code);
  return key == m_keys.end() ? std::string() : key->second.caption;
}

std::string UIHotkeyGuideWnd::Label(const HotkeyGuideEntry& entry) const {
  if (entry.keyCode == 0) return "Non";
  std::string label;
  if (entry.modifierCode != 0) label = FormatString("%s + ", CaptionOf(entry.modifierCode).c_str());
  return label + CaptionOf(entry.keyCode);
}

void UIHotkeyGuideWnd::DrawKeyShape(const HotkeyGuideKeyPlace& place) {
  for (const Piece& piece : KeyShapePieces(place)) DrawGuideBitmap(*this, piece.bitmap, piece.x, piece.y, true);
}

void UIHotkeyGuideWnd::DrawKeyCaption(const std::string& caption, const HotkeyGuideKeyPlace& place) {
  const int width = GetTextWidth(caption.c_str(), 0, 0, kGuideFontHeight, 0);
  TextOut(CaptionX(place, width), CaptionY(place), caption.c_str(), 0, 0, kGuideFontHeight, kGuideCaptionColour, 0);
}

void UIHotkeyGuideWnd::DrawAnnotations() {
  for (const GuideNote& note : kGuideNotes) {
    const std::string text = note.second == 0 ? std::string(GuideText(note.first))
                                              : FormatString("%s / %s", GuideText(note.first), GuideText(note.second));
    TextOutCentered(note.x, note.y, text.c_str(), note.width, 0, note.height, note.colour, 0);
  }
}

void UIHotkeyGuideWnd::OnDraw() {
  DrawGuideBitmap(*this, "bg_shortcuts.bmp", 0, 0, false);
  DrawTitleBar(true, GuideText(kGuideMsgTitle), m_w);
  for (int32_t code : m_highlightedKeys) {
    const auto key = m_keys.find(code);
    if (key == m_keys.end()) continue;
    for (const HotkeyGuideKeyPlace* place : {&key->second.first, &key->second.second}) {
      if (place->shown) DrawKeyShape(*place);
    }
  }
  for (const auto& [code, key] : m_keys) {
    for (const HotkeyGuideKeyPlace* place : {&key.first, &key.second}) {
      if (place->shown) DrawKeyCaption(key.caption, *place);
    }
  }
  for (size_t n = 0; n < m_entries.size(); ++n) {
    const int column = static_cast<int>(n) / kGuideRowsPerColumn;
    const int row = static_cast<int>(n) % kGuideRowsPerColumn;
    const std::string label = Label(m_entries[n]);
    const int width = GetTextWidth(label.c_str(), 0, 0, kGuideFontHeight, kGuideBold);
    const int x = kGuideLabelX + kGuideColumnStep * column + static_cast<int>((kGuideLabelColumn - width) * 0.5);
    TextOut(x, kGuideLabelY + kGuideRowStep * row, label.c_str(), 0, 0, kGuideFontHeight, kGuideLabelColour,
            kGuideBold);
  }
  DrawAnnotations();
}

int64_t UIHotkeyGuideWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message == kWndMsgCommand && (a1 == kCloseButtonId || a1 == kCmdKeySettings)) {
    UIWindows* windows = InstanceUIWindows();
    if (!windows) return 0;
    if (a1 == kCmdKeySettings) {
      if (UIWindow* keys = windows->CreateWindowById(kWindowIdKeyBinding)) {
        keys->HandleMessage(this, kWndMsgTabChosen, kGuideKeyBindingTab, 0, 0, 0);
      }
    }
    // Nothing of the guide is touched after it closed.
    windows->CloseWindowById(kWindowId);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
