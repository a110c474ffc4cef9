#pragma once
// The hot-key guide (window 303): a keyboard picture with every key's caption, the 18 game
// functions with the keys the player bound to them, and the keys of a function lit while its
// button is held down. Its key-settings button opens the key-binding window on its second tab.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/content/hotkeyguidekeys.h"

class UIBasicButton;

class UIHotkeyGuideWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdHotkeyGuide;
  static constexpr int kWidth = 934;
  static constexpr int kHeight = 498;
  static constexpr int32_t kNoFunction = 3685;  // one past the last message
  static constexpr int32_t kCmdKeySettings = 325;

  // A lit key's picture piece: its bitmap (a name in "hotkey_guide\") and where it goes.
  struct Piece {
    std::string bitmap;
    int x = 0;
    int y = 0;
    bool operator==(const Piece&) const = default;
  };

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The pieces that light one placement: one bitmap for a 36-wide key, else left, middles, right.
  static std::vector<Piece> KeyShapePieces(const HotkeyGuideKeyPlace& place);
  // Where a caption of that width starts in a placement.
  static int CaptionX(const HotkeyGuideKeyPlace& place, int textWidth);
  static int CaptionY(const HotkeyGuideKeyPlace& place);
  // "Non" without a key, else the key's caption after "modifier + " (a code outside the layout
  // gives an empty caption).
  std::string Label(const HotkeyGuideEntry& entry) const;
  // "유저인터페이스\hotkey_guide\" + name.
  static std::string BitmapPath(const std::string& name);

  const std::map<int32_t, HotkeyGuideKey>& Keys() const { return m_keys; }
  const std::vector<HotkeyGuideEntry>& Entries() const { return m_entries; }
  const std::vector<UIBasicButton*>& FunctionButtons() const { return m_functionButtons; }
  int32_t HighlightedFunction() const { return m_highlighted; }
  const std::vector<int32_t>& HighlightedKeys() const { return m_highlightedKeys; }

 private:
  void DrawKeyShape(const HotkeyGuideKeyPlace& place);
  void DrawKeyCaption(const std::string& caption, const HotkeyGuideKeyPlace& place);
  void DrawAnnotations();
  std::string CaptionOf(int32_t code) const;

  std::map<int32_t, HotkeyGuideKey> m_keys;
  std::vector<HotkeyGuideEntry> m_entries;
  std::vector<UIBasicButton*> m_functionButtons;  // children; deleted with them
  int32_t m_highlighted = kNoFunction;
  std::vector<int32_t> m_highlightedKeys;
};
