#pragma once
// The refining window's own controls: the refine button with the cost under its label, the return
// and again buttons whose looks follow the last result, and the one-line notice that shows a timed
// text over a permanent one.
#include <cstdint>
#include <string>

#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"

// Deactivating releases a capture the button holds, so no press outlives it.
class UIRefining_BtnRefining : public UIBitmapButton {
 public:
  void SetActive(bool active) override;
  // The bitmaps of the four states; the button takes the size of the largest.
  void SetBitmaps();
  void OnDraw() override;

  uint32_t m_cost = 0;
};

// A button whose look follows the last result: its pictures are the prefix and "success" or "fail".
class UIRefiningResultButton : public UIBitmapButton {
 public:
  UIRefiningResultButton(const char* lookPrefix, bool success) : m_success(success ? 1 : 0), m_lookPrefix(lookPrefix) {}
  void SetSuccess(bool success);
  // The bitmaps of the success or failure look; the button takes the size of the largest.
  void UpdateBitmaps();

  uint8_t m_success;

 private:
  const char* m_lookPrefix;
};

class UIRefining_BtnReturn : public UIRefiningResultButton {
 public:
  UIRefining_BtnReturn() : UIRefiningResultButton("bt_refining_return_", true) {}
  void OnDraw() override;
};

class UIRefining_BtnAgain : public UIRefiningResultButton {
 public:
  UIRefining_BtnAgain() : UIRefiningResultButton("bt_refining_again_", false) {}
  void SetActive(bool active) override;
  void OnDraw() override;

  uint32_t m_cost = 0;
  uint8_t m_chance = 0;
};

class UIRefining_Notice : public UIStaticText {
 public:
  // A duration of 0 makes the text the permanent one; another shows it until now + duration (ms),
  // then the permanent text comes back.
  void ShowText(const std::string& text, uint32_t durationMs, bool alert);
  // No text at all, timed or permanent.
  void Clear();
  void OnProcess() override;
  void OnDraw() override;

  const std::string& GetText() const { return m_text; }
  const std::string& GetPermanentText() const { return m_permanentText; }
  bool IsAlert() const { return m_alert != 0; }

 private:
  void Redraw();

  std::string m_text;
  uint8_t m_alert = 0;
  std::string m_permanentText;
  uint8_t m_permanentAlert = 0;
  uint32_t m_expiry = 0;  // 0: no timed text
  uint8_t m_shownByTimer = 0;
};
