#pragma once
// The video window (304): one video over the whole game screen, letterboxed on black, with a
// "SKIP>" button. It ends at the video's last frame, by the button, or when the player confirms the
// question that Esc asks. While it is open the main window gives it every key press.
#include <cstdint>
#include <memory>

#include "3dlib/binkplayer.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

class CTexture;

class UISkipButton : public UIButton {
 public:
  static constexpr int kId = 504;
  static constexpr int kWidth = 127;
  static constexpr int kHeight = 43;
  void OnDraw() override;
};

class UIVideoWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdVideo;
  // Its messages: open a video (a1: the file name), pause or resume, the volume (a1: 0 to 127, a2:
  // 0 also mutes the music while the window is open).
  static constexpr int kMsgOpen = 150;
  static constexpr int kMsgPause = 151;
  static constexpr int kMsgVolume = 159;
  static constexpr int kMsgStopQuestion = 3142;
  static constexpr int kSkipRight = 33;
  static constexpr int kSkipBottom = 110;

  UIVideoWnd();
  ~UIVideoWnd() override;

  bool IsFrameWindow() override { return true; }
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The answer to the stop question: Yes (OK) closes the window.
  void OnStopAnswer(int answer);

  // The rectangle of the picture in a window of that size: the whole width, the height of the
  // video's shape but no more than the window's, centred.
  struct Letterbox {
    int y;
    int height;
  };
  static Letterbox Fit(int windowWidth, int windowHeight, int videoWidth, int videoHeight);

  const CBinkPlayer& GetPlayer() const { return m_player; }
  const CTexture* GetVideoTexture() const { return m_texture.get(); }
  UISkipButton* GetSkipButton() const { return m_skip; }

 private:
  void Open(const char* name);
  void OnKey(intptr_t key);
  void AskToStop();
  void Close();

  CBinkPlayer m_player;
  std::unique_ptr<CTexture> m_texture;
  UISkipButton* m_skip = nullptr;
  int m_savedMusicVolume = -1;
  bool m_opened = false;
};
