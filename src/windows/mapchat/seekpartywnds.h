#pragma once
// The player's own party booking (window 164): the level range as title, a small animation, the
// time since the server took the recruitment, a cancel button that withdraws it and a rewrite
// button for its jobs. The window comes back on every map while the booking stands. The job update
// window (170) shows the booked jobs as check boxes and sends the checked ones. The registration
// window (168) posts a recruitment: a level, a region and map, and up to six of 63 jobs. The help
// window (173) shows the booking's help text, which the data scripts give.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "data/bookingjobs.h"
#include "data/seekpartyinfo.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;
class UIStaticText;
class UITextViewer;
struct UIRectInfo;

class UISeekPartyWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSeekParty;
  static constexpr int32_t kCmdRewrite = 267;
  static constexpr int kMinimizedHeight = 44;
  static constexpr int kButtonsUp = 24;
  static constexpr int kCancelFromRight = 46;
  static constexpr int kRewriteFromRight = 92;
  static constexpr uint32_t kFrameIntervalMs = 1000;
  static constexpr int32_t kPictureTypes = 5;
  static constexpr int kMsgTitle = 1754;
  static constexpr int kDefaultWidth = 152;
  static constexpr int kDefaultHeight = 199;

  // The elapsed time starts from the registration time of the recruitment store.
  UISeekPartyWnd();

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // "%02d:%02d:%02d"; the hours are not wrapped, so that 60 hours read 60:00:00.
  static std::string ElapsedText(uint32_t ms);
  // The last frame of a picture type (0 to 4).
  static int32_t LastFrame(int32_t type);
  // The message's "%s - %d~%d" with the booked level and the top of its range.
  static std::string TitleText();
  std::string PictureName() const;

  int32_t Frame() const { return m_frame; }
  int32_t PictureType() const { return m_pictureType; }
  uint32_t ElapsedMs() const { return m_elapsedMs; }
  bool Minimized() const { return m_minimized != 0; }
  UIBitmapButton* CancelButton() const { return m_cancelButton; }
  UIBitmapButton* RewriteButton() const { return m_rewriteButton; }
  UIStaticText* Title() const { return m_title; }

 private:
  void TakeSavedRect(UIRectInfo* record);
  void ToggleMinimized();

  UIStaticText* m_title = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
  UIBitmapButton* m_rewriteButton = nullptr;
  int32_t m_frame = 1;
  int32_t m_pictureType = 0;
  uint32_t m_frameInterval = kFrameIntervalMs;
  uint32_t m_elapsedMs = 0;
  uint32_t m_lastStepLength = 0;
  uint32_t m_lastStepTick = 0;
  int32_t m_savedHeight = 0;
  uint8_t m_minimized = 0;
  UIRectInfo* m_savedRect = nullptr;
};

class UIJobListWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdJobList;
  static constexpr int kBoxCount = 6;
  static constexpr int kBoxX = 10, kBoxFirstY = 25, kBoxStep = 25, kBoxWidth = 120, kBoxHeight = 15;
  static constexpr int kMsgNoneChecked = 1767;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // One check box per booked job in key order (at most six), checked by its flag; the boxes of an
  // earlier fill go.
  void FillFromBookedJobs();
  UICheckBox* Box(int n) const { return m_boxes[static_cast<size_t>(n)]; }

 private:
  void SendUpdate();
  void TakeSavedRect(UIRectInfo* record);

  UIStaticText* m_title = nullptr;
  std::array<UICheckBox*, kBoxCount> m_boxes{};
  UIBitmapButton* m_okButton = nullptr;
  UIRectInfo* m_savedRect = nullptr;
};

class UISeekPartyMBWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSeekPartyMB;
  static constexpr int kMinimizedHeight = 17;
  static constexpr int kMsgTitle = 1688;
  static constexpr int kMsgInitialLevel = 1949;
  static constexpr int kMsgNoJob = 1768;
  static constexpr int kMsgTooManyJobs = 1769;
  static constexpr int kMsgNotDigits = 1770;
  static constexpr int kMsgLevelRange = 2601;
  static constexpr int kJobSlots = SeekPartyEntry::kJobCount;
  // The chooser's first row is this region: a registration always names a real one.
  static constexpr int32_t kFirstRegion = 2;

  // What the last registration asked for; the server's acknowledgement books its jobs. Before any
  // registration every slot is empty, so that an acknowledgement nobody asked for books nothing.
  struct Request {
    int16_t level = 0;
    uint16_t place = 0;
    std::array<int16_t, kJobSlots> jobs = {kBookingNoJob, kBookingNoJob, kBookingNoJob,
                                           kBookingNoJob, kBookingNoJob, kBookingNoJob};
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Shows the boxes of one group, hiding and locking all others.
  void ShowJobGroup(int32_t group);
  // The registration (OK): the checked jobs, the level and the place, then the request unless the
  // own booking window was open.
  void Register();
  const Request& LastRequest() const { return m_lastRequest; }
  UICheckBox* JobBox(int32_t key) const;
  UIEditCtrl* LevelEdit() const { return m_levelEdit; }
  UIComboBoxDefWnd* RegionChooser() const { return m_regionChooser; }
  UIComboBoxDefWnd* MapChooser() const { return m_mapChooser; }
  UIComboBoxDefWnd* GroupChooser() const { return m_groupChooser; }
  int32_t ShownGroup() const { return m_shownGroup; }
  int32_t RegionRow() const { return m_regionRow; }
  int32_t MapRow() const { return m_mapRow; }

 private:
  void CreateJobCheckBoxes();
  void FillMaps(int32_t row);
  void ToggleMinimized();
  void Refuse(const std::string& text);

  UIStaticText* m_title = nullptr;
  UIEditCtrl* m_levelEdit = nullptr;
  UIComboBoxDefWnd* m_groupChooser = nullptr;
  UIComboBoxDefWnd* m_regionChooser = nullptr;
  UIComboBoxDefWnd* m_mapChooser = nullptr;
  std::array<std::map<int32_t, UICheckBox*>, kBookingJobGroupCount> m_jobBoxes;
  int32_t m_shownGroup = -1;
  int32_t m_regionRow = 0;
  int32_t m_mapRow = 0;
  int32_t m_savedHeight = 0;
  uint8_t m_minimized = 0;
  Request m_lastRequest;
  UIRectInfo* m_savedRect = nullptr;
};

class UIPartyBookingHelpWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdPartyBookingHelp;
  static constexpr int kMsgTitle = 1716;
  static constexpr int kViewerX = 10, kViewerY = 25, kViewerNarrower = 20, kViewerShorter = 35;

  // The viewer gets the script's text, when it gives one, in the language's font.
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UITextViewer* Viewer() const { return m_viewer; }

 private:
  UITextViewer* m_viewer = nullptr;
};
