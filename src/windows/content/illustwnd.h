#pragma once
// The picture the server shows over the game (window 78): an NPC's illustration, or failing that a
// card picture of the same name. Plain, it lets clicks through to the world and stays put; with a
// title bar the picture stands below the bar; with a close button it can be dragged, and the button
// asks the game mode to take the picture away.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CBitmapRes;

class UIIllustWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdIllust;
  // Its messages: the picture (a1: the file name with its extension) and the presentation (a1: -1
  // plain again, -2 with a title bar, any other value with a close button).
  static constexpr int kMsgPicture = 78;
  static constexpr int kMsgPresentation = 34;
  static constexpr intptr_t kPresentationReset = -1;
  static constexpr intptr_t kPresentationTitled = -2;
  static constexpr const char* kIllustFolder = "Illust\\";
  static constexpr const char* kCardFolder = "cardbmp\\";

  // The base's destructor cannot reach OnDestroy of this class: the picture goes here too.
  ~UIIllustWnd() override { UIIllustWnd::OnDestroy(); }

  bool IsPickable() override { return m_titleMode || m_closableMode; }
  void OnCreate(int, int) override {}
  // Gives a picture the cache holds back at once, instead of at its timed release.
  void OnDestroy() override;
  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  bool GetTitleMode() const { return m_titleMode; }
  bool GetClosableMode() const { return m_closableMode; }
  const std::string& GetPicturePath() const { return m_picturePath; }

 private:
  void LoadPicture(const char* name);
  void SetPresentation(intptr_t presentation);
  // The picture at the path, or null when the cache has none.
  CBitmapRes* Picture() const;

  bool m_titleMode = false;
  bool m_closableMode = false;
  std::string m_picturePath;
};
