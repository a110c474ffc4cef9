#pragma once
// The basic information window (window 0): the character's name, job, levels, hit and spell points,
// experience, money and weight, in a compact two-line layout or a full one with gauges and bars. It
// is also the switchboard of the window keys: the window manager presses its button commands for
// them, and it opens or closes the status, equipment, inventory and other windows.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"

class UIBarGraphPlayer;
class UIINT64BarGraph;
class UIStaticText;
struct UIRectInfo;

// The values the window draws, read from the client context at every draw.
struct BasicInfoValues {
  std::string name;
  std::string jobName;
  int32_t displayJob = 0;
  int32_t baseLevel = 0;
  int32_t jobLevel = 0;
  int64_t baseExp = 0;
  int64_t baseExpNext = 0;
  bool atMaxBaseLevel = false;
  int32_t hp = 0, maxHp = 0;
  int32_t sp = 0, maxSp = 0;
  int32_t money = 0;
  int32_t weight = 0, maxWeight = 0;
  int32_t overweightPercent = 0;
};

class UIBasicInfoWnd : public UIFrameWnd, public IExperienceBars {
 public:
  static constexpr int kWindowId = kWindowIdBasicInfo;
  static constexpr int kWidth = 220;
  static constexpr int kCompactHeight = 55;
  static constexpr int kFullHeight = 134;
  static constexpr int kBarRowOffset = 13;
  // The button commands of the switchboard.
  static constexpr int32_t kCmdStatus = 175;
  static constexpr int32_t kCmdOptions = 176;
  static constexpr int32_t kCmdInventory = 177;
  static constexpr int32_t kCmdEquipment = 178;
  static constexpr int32_t kCmdSkills = 179;
  static constexpr int32_t kCmdMessenger = 182;
  static constexpr int32_t kCmdLayout = kMinimizeButtonId;
  static constexpr int32_t kCmdChatRoom = 197;
  static constexpr int32_t kCmdWorldMap = 202;
  static constexpr int32_t kCmdCloseAll = 205;
  static constexpr int32_t kCmdCart = 230;
  static constexpr int32_t kCmdQuests = 344;
  static constexpr int32_t kCmdGuild = 356;

  UIBasicInfoWnd() = default;

  bool WantsDataRefresh() override { return true; }
  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIINT64BarGraph* BaseExperienceBar() override { return m_baseBar; }
  UIINT64BarGraph* JobExperienceBar() override { return m_jobBar; }

  // The layout of the height (compact or full); any other height changes nothing.
  void SetMode(int height);
  bool IsCompact() const { return m_h == kCompactHeight; }

  // The experience in percent, on 64-bit values: a negative experience counts as 0, a next value
  // of 0 or less as experience + 1, the job's last base level as 100; truncated to tenths.
  static double ExperiencePercent(int64_t exp, int64_t next, bool atMaxLevel);
  // Below a quarter of the maximum (in 64 bits, so no product overflows).
  static bool IsLow(int32_t current, int32_t maximum);
  // current x 100 / maximum in 64 bits; 0 for a maximum of 0.
  static int64_t Percent(int32_t current, int32_t maximum);
  // The overweight colour: reached when weight x 100 / (maximum, at least 1) is at the threshold;
  // never before the server named one (a threshold of 0).
  static bool IsOverweight(int32_t weight, int32_t maximum, int32_t thresholdPercent);
  // The two compact lines; centred tells that the short forms were chosen for width.
  static std::string CompactFirstLine(const BasicInfoValues& v, int serviceType, bool shortForm);
  static std::string VitalText(const char* label, int32_t current, int32_t maximum, bool shortForm);
  static std::string WeightBalloon(int32_t weight, int32_t maximum);
  // "Raru : " and the money with thousands separators.
  static std::string RaruText(int32_t money);

  // The values from the client context (and the game's weight).
  static BasicInfoValues CurrentValues();

  UIStaticText* NameText() const { return m_nameText; }
  UIBarGraphPlayer* HpGauge() const { return m_hpGauge; }
  UIBarGraphPlayer* SpGauge() const { return m_spGauge; }
  int32_t m_sideWindowFlag = 0;
  UIRectInfo* m_record = nullptr;

 private:
  void TakeRecord(UIRectInfo* record);
  void ToggleLayout();
  void CloseAll();
  void ToggleChatRoom();
  void ToggleCart();
  void PlaceCompanionsBelow();
  void DrawCompact(const BasicInfoValues& v);
  void DrawFull(const BasicInfoValues& v);

  UIStaticText* m_nameText = nullptr;  // children
  UIBarGraphPlayer* m_hpGauge = nullptr;
  UIBarGraphPlayer* m_spGauge = nullptr;
  UIINT64BarGraph* m_baseBar = nullptr;
  UIINT64BarGraph* m_jobBar = nullptr;
};
