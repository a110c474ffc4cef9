#pragma once
// The pet's information (window 88): picture, name, level, fullness and intimacy as words, the
// intimacy bar and the accessory. The player renames the pet and opens its command list (feed,
// performance, remove the accessory, back to the egg, evolve, automatic feeding). The values are
// the client context's pet block; the packet handlers call UpdateIntimacy when they change.
#include <cstdint>
#include <string>

#include "ui/windowids.h"
#include "windows/character/companionwndparts.h"

class UIBitmapButton;
class UIEditCtrl2;
class UINoneVisibleButton;
class UINormalMB;
class UIPetInfoBarGraph;

class UIPetInfoWnd : public UICompanionInfoWnd {
 public:
  static constexpr int kWindowId = kWindowIdPetInfo;
  static constexpr int32_t kCmdRename = 167;
  static constexpr int32_t kCmdCommands = 251;
  static constexpr int32_t kCmdFeedAnswer = 471;
  // The command list's entries (message 39's a1).
  static constexpr int32_t kCmdFeed = 450;
  static constexpr int32_t kCmdPerform = 451;
  static constexpr int32_t kCmdRemoveAccessory = 452;
  static constexpr int32_t kCmdBackToEgg = 453;
  static constexpr int32_t kCmdEvolve = 454;
  static constexpr int32_t kCmdAutoFeeding = 455;
  static constexpr int kDefaultHeight = 200;
  static constexpr int kCommandRowHeight = 16;
  // The evolution window's message: the egg and the target egg.
  static constexpr int kMsgEvolutionEggs = 142;

  UIPetInfoWnd();
  ~UIPetInfoWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The intimacy word and the bar from the context's pet; redrawn when the word changed.
  void UpdateIntimacy();

  // The intimacy's message and the range its bar spans, for the player's display job.
  struct IntimacyBand {
    int message;
    int32_t low;
    int32_t high;
  };
  static IntimacyBand IntimacyBandOf(int32_t intimacy, int32_t displayJob);
  // The bar's percent of the intimacy in its band; 0 for a band of no width.
  static uint32_t IntimacyPercent(int32_t intimacy, const IntimacyBand& band);
  static int FullnessMessage(int32_t fullness);

  UIEditCtrl2* NameBox() const { return m_nameBox; }
  UIPetInfoBarGraph* IntimacyBar() const { return m_intimacyBar; }
  const std::string& IntimacyWord() const { return m_intimacyWord; }
  UINormalMB* FeedBox() const { return m_feedBox; }

 private:
  void DrawPetDetails();
  void Rename();
  void OpenCommandList();
  void OnCommand(int32_t command, intptr_t value);
  void OpenFeedBox();
  void OnFeedAnswer(intptr_t button);
  int32_t EggItemNumber() const;

  UIEditCtrl2* m_nameBox = nullptr;  // children
  UIBitmapButton* m_renameButton = nullptr;
  UINoneVisibleButton* m_commandArea = nullptr;
  UINormalMB* m_feedBox = nullptr;  // a top-level window of its own while open
  UIPetInfoBarGraph* m_intimacyBar = nullptr;
  std::string m_intimacyWord;
};
