#pragma once
// Three small windows with one purpose each: the cart choice (window 95) whose pick asks the server
// for the cart's look, the slot machine shown while a monster is tamed (window 91), and a skill's
// description asked from the data scripts (window 46).
#include <cstdint>
#include <span>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITextViewer;

class UISelectCartWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSelectCart;
  static constexpr int32_t kFirstCartButtonId = 9000;
  static constexpr int kRowHeight = 98;
  static constexpr int kCartKinds = 12;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The number of cart kinds the base level allows: one for each of 0, 40, 65, 80, 90, 100, 110,
  // 120 and 130 that the level exceeds.
  static int32_t LevelCartCount(int32_t baseLevel);
  // The sprite name of a kind (0 to 11); null for any other.
  static const char* GetCartSpriteName(int32_t kind);
  // The window's height for that many buttons: rows of five, 98 pixels each.
  static int HeightFor(int count) { return ((count - 1) / 5 + 1) * kRowHeight; }

  // The buttons of the server's list: cart number n is kind n - 1 (read as a signed byte); a number
  // without a kind gets no button.
  void SetCartList(std::span<const uint8_t> cartNumbers, int32_t packetValue);
  int32_t LevelCount() const { return m_levelCartCount; }
  int32_t PacketValue() const { return m_packetValue; }

 private:
  void AddCartButton(int index, int32_t kind);
  void BuildLevelCartList();
  void ResizeForCount(int count);
  void Pick(int32_t id);

  int32_t m_levelCartCount = 0;
  int32_t m_packetValue = 0;
};

class UIPetTamingDeceiveWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdPetTamingDeceive;
  static constexpr int32_t kWinPicture = 7;
  static constexpr int32_t kLosePicture = 3;
  static constexpr int32_t kAnsweredSpeed = 7;
  static constexpr uint32_t kCloseAfterStopMs = 2000;
  // Without the server's answer the machine would spin on: it closes this long after the click.
  static constexpr uint32_t kAnswerTimeoutMs = 30000;

  void OnProcess() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // One drawn frame of the machine on an action of that many motions: the picture moves on unless
  // it is the stop picture at the final speed; past the last motion it starts over, slower once a
  // stop picture is set. The stop picture is held to the action's last motion.
  void Step(int32_t motionCount);
  // The per-frame check: the stop time is taken once the stop picture shows at the final speed; the
  // window closes 2 s after it, or 30 s after an unanswered click.
  void Process(uint32_t now);
  int32_t Picture() const { return m_counter / m_framesPerPicture; }
  bool Clicked() const { return m_clicked != 0; }

  int32_t m_framesPerPicture = 1;
  int32_t m_action = 0;
  int32_t m_counter = 0;
  int32_t m_targetId = 0;
  int32_t m_stopPicture = -1;
  int32_t m_speedLimit = 10000;
  int64_t m_stopTime = -1;
  int32_t m_clicked = 0;
  int32_t m_lastMotion = -1;  // the last motion of the action drawn, -1 before a draw
  uint32_t m_clickTime = 0;
  bool m_answered = false;

 private:
  void Close(const char* why);
};

class UISkillDescribeWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSkillDescribe;
  static constexpr int kMsgShowSkill = 61;  // a1 skill id, a4 hides the close button
  static constexpr const char* kUnknownSkill = "Unknown Skill";

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  bool GetChatBackPanel(UIBackPanel&) override { return true; }
  void DrawBackPanel() override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The window's height for that many lines of text.
  static int HeightFor(int lines) { return 18 * lines + 10; }
  int32_t ShownSkill() const { return m_skillId; }
  UITextViewer* Viewer() const { return m_viewer; }

 private:
  int64_t ShowSkill(int32_t skillId, intptr_t a2, intptr_t a3, intptr_t hideClose);

  UIBitmapButton* m_closeButton = nullptr;  // children
  UITextViewer* m_viewer = nullptr;
  int32_t m_skillId = -1;
};
