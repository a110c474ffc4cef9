#include "windows/content/snswnds.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "3dlib/renderer.h"
#include "contents/connectsnsmgr.h"
#include "contents/twitter/twitterdatamgr.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/process.h"
#include "resources/bitmapres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editctrl3.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIConnectTwitterWnd::kWindowId, UIConnectTwitterWnd);
REGISTER_WINDOW(UIControlRectWnd::kWindowId, UIControlRectWnd);

namespace {

constexpr int kSnsMargin = 9;
constexpr int kSnsGap = 29;
constexpr int kSnsBorder = 2;
constexpr int kSnsBoxHeight = 82;
constexpr int kSnsCautionHeight = 13;
constexpr int kSnsBottom = 17;
constexpr int kSnsLastNumber = 999;
constexpr int kMsgSnsTitle = 2845;
constexpr int kMsgSnsNoPicture = 2961;
constexpr int kMsgSnsNotLinked = 3234;
constexpr int kMsgSnsNoImage = 2844;
constexpr int kMsgSnsNoAddress = 3235;
constexpr int kMsgSnsFirstWord = 3038;
constexpr uint32_t kSnsRefusedColour = 0x0000FF;
constexpr uint32_t kSnsNoImageColour = 0x64FFFF;
constexpr uint32_t kSnsSavedColour = 0x00FF00;
constexpr uint32_t kSnsWhite = 0xFFFFFFFF;
constexpr uint32_t kSnsPlaceholder = 0xFFE7E0DF;
constexpr uint32_t kSnsPlaceholderText = 0xB3ADAC;
constexpr int kSnsCaptureCursor = 9;
constexpr int kSnsLinkBoxWidth = 90;
constexpr int kSnsLinkBoxHeight = 12;
constexpr int kSnsBold = 700;
constexpr int kMsgSnsCaution = 3039;
constexpr int kMsgSnsRefill = 2901;
constexpr int kSnsCautionWrapRoom = 10;
constexpr int kSnsCautionTextX = 23;
constexpr int kSnsCautionFont = 11;
constexpr uint32_t kSnsCautionColour = 0x713C28;
constexpr int kSnsBandHeight = 88;
constexpr int kSnsButtonBarStyle = 2;
constexpr int kSnsCounterFont = 10;
constexpr int kSnsLabelFont = 12;
constexpr int kSnsCounterGap = 3;
// The text box's colours: the skin's chip (6, 1) lightened, and a dark grey text.
constexpr int kSnsChipColumn = 6, kSnsChipRow = 1;
constexpr int kSnsLightenRed = 77, kSnsLightenGreen = 48, kSnsLightenBlue = 10;
constexpr uint32_t kSnsTextColour = 0x313131;
constexpr int kSnsChannelMax = 255;
constexpr uint32_t kSnsOpaque = 0xFF000000u;
constexpr int kSnsSmallMascotDrop = 16;
constexpr int kSnsButtonBarRows = 1;

std::atomic<int> g_snsShotCounter{0};

void SnsChatLine(const std::string& text, uint32_t colour) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
  }
}

std::string SnsArt(const char* name) { return std::string(kUIFolder) + "sns\\" + name; }

UIBitmapButton* SnsButton(const char* art, int id) {
  auto* button = new UIBitmapButton();
  const char* states[] = {"_normal.bmp", "_over.bmp", "_press.bmp"};
  for (int state = 0; state < 3; ++state)
    button->SetBitmapName(SnsArt((std::string(art) + states[state]).c_str()).c_str(), state);
  button->Create(std::max(1, button->m_bitmapWidth), std::max(1, button->m_bitmapHeight));
  button->SetId(id);
  return button;
}

CBitmapRes* SnsBitmap(const char* name) { return LoadUIBitmapIfPresent(SnsArt(name)); }

// The written JPEG read back from the disk for the window to show; null when it does not decode.
std::unique_ptr<CBitmapRes> ReadSnsPicture(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes) || bytes.size() > UINT32_MAX) return nullptr;
  auto picture = std::make_unique<CBitmapRes>();
  if (!picture->DecodeImage(".jpg", bytes.data(), static_cast<uint32_t>(bytes.size()), false)) return nullptr;
  return picture;
}

}  // namespace

int UITwitterEditCtrl3::RemainingBytes() const {
  return UIConnectTwitterWnd::kMaxTextBytes - static_cast<int>(OwnText().size());
}

void UITwitterScrollBar::OnDraw() {
  ClearDC(m_background);
  if (GetRange() <= 0 || !GetShow()) return;
  if (CBitmapRes* thumb = SnsBitmap("scrollBar.bmp"))
    DrawBitmap(1, std::max(GetThumbOffset(), kLeastThumbY), thumb, false);
}

void UITwitterEditCtrl3::OnCreate(int width, int height) {
  UIEditCtrl3::OnCreate(width, height);
  if (m_scrollBar) RemoveChild(m_scrollBar, true);
  auto* bar = new UITwitterScrollBar();
  bar->CreateEx(width - UITwitterScrollBar::kThickness, 0, height, UIScrollBar::kVertical, 0,
                UITwitterScrollBar::kThickness);
  m_barOffset = UITwitterScrollBar::kThickness;
  m_scrollBar = bar;
  AddChild(bar);
}

void UITwitterEditCtrl3::MatchBarToBackground() {
  if (auto* bar = dynamic_cast<UITwitterScrollBar*>(m_scrollBar)) {
    bar->m_background =
        0xFF000000u | static_cast<uint32_t>((m_backRed & 0xFF) << 16 | (m_backGreen & 0xFF) << 8 | (m_backBlue & 0xFF));
  }
}

void UITwitterEditCtrl3::UpdateScrollRange() {
  // The field's own rule first: lines that fit bring the view back to the first.
  UIEditCtrl3::UpdateScrollRange();
  const int visible = GetVisibleLineCount();
  const bool scrolled = GetFirstVisibleLine() != 0;
  if (m_scrollBar) {
    if (scrolled) {
      m_scrollBar->SetRange(std::max(GetLineCount() - visible, 0), visible, GetLineCount());
    } else {
      m_scrollBar->SetRange(0, visible, GetLineCount());
      m_scrollBar->SetPos(0);
    }
    m_scrollBar->SetShow(m_scrollBar->GetRange() > 0 ? 1 : 0);
    SetScrollBarShown(m_scrollBar->GetRange() > 0);
    m_scrollBar->Invalidate();
  }
}

void UITwitterEditCtrl3::OnDraw() {
  UIEditCtrl3::OnDraw();
  const std::string left = std::to_string(RemainingBytes());
  const int right = m_w - GetTextWidth(left.c_str(), 0, 0, kSnsLabelFont, 0) - kSnsCounterGap;
  TextOutRight(right, m_h - kSnsLabelFont, left.c_str(), 0, 0, kSnsCounterFont, kCounterColour, 0);
}

std::optional<std::string> NextSnsScreenshotPath(const std::string& folder) {
  for (;;) {
    const int number = g_snsShotCounter.fetch_add(1);
    if (number > kSnsLastNumber) return std::nullopt;
    char name[40];
    std::snprintf(name, sizeof name, "/ForSnsscreen%03d.jpg", number);
    std::string path = folder + name;
    if (!plat::PathExists(path)) return path;
  }
}

void SetSnsScreenshotCounter(int next) { g_snsShotCounter.store(next); }

void UIConnectSnsWnd::FitToMaxSize(int& width, int& height) {
  double w = width, h = height;
  if (w > kMaxWidth) {
    h = h * kMaxWidth / w;
    w = kMaxWidth;
  }
  if (h > kMaxHeight) {
    w = w * kMaxHeight / h;
    h = kMaxHeight;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

void UIConnectSnsWnd::ClampToMinSize(int& width, int& height) {
  width = std::max(width, kMinWidth);
  height = std::max(height, kMinHeight);
}

UIConnectTwitterWnd::UIConnectTwitterWnd() = default;
UIConnectTwitterWnd::~UIConnectTwitterWnd() = default;

void UIConnectTwitterWnd::OnCreate(int, int) {
  m_close = AddCloseButton("", 0);
  m_text = new UITwitterEditCtrl3();
  m_text->Create(kMinWidth - 2 * kSnsBorder, kSnsBoxHeight + 2);
  m_text->m_maxLength = kMaxTextBytes;
  int red = 0, green = 0, blue = 0;
  GetColorChip(kSnsChipColumn, kSnsChipRow, red, green, blue);
  m_text->m_backRed = std::min(red + kSnsLightenRed, kSnsChannelMax);
  m_text->m_backGreen = std::min(green + kSnsLightenGreen, kSnsChannelMax);
  m_text->m_backBlue = std::min(blue + kSnsLightenBlue, kSnsChannelMax);
  m_text->m_textColor = kSnsTextColour;
  m_text->MatchBarToBackground();
  AddChild(m_text);
  m_captureWhole = SnsButton("btn_capture", kCaptureWholeId);
  m_capturePart = SnsButton("btn_capturePart", kCapturePartId);
  m_send = SnsButton("btn_send", kSendId);
  AddChild(m_captureWhole);
  AddChild(m_capturePart);
  AddChild(m_send);
  m_link = new UICheckBox();
  m_link->Create(kSnsLinkBoxWidth, kSnsLinkBoxHeight);
  m_link->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                               " ConnectSns");
  m_link->SetId(kLinkBoxId);
  const CConnectSnsMgr* sns = InstanceCConnectSnsMgr();
  m_link->SetCheckQuiet(sns && sns->IsLinked() ? 1 : 0);
  AddChild(m_link);
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(m_text);
  // Before the first capture the window stands laid out for the smallest picture.
  Resize(kMinWidth, kMinHeight);
}

void UIConnectTwitterWnd::Resize(int width, int height) {
  FitToMaxSize(width, height);
  ClampToMinSize(width, height);
  if (!m_text) return UIConnectSnsWnd::Resize(width, height);
  m_text->Resize(width - 2 * kSnsBorder, kSnsBoxHeight);
  const int W = width + 2 * kSnsMargin;
  const int C = GetCautionHeight(W);
  const int H = height + 3 * kSnsMargin + m_text->GetHeight() + kSnsGap + C + kSnsBottom;
  UIConnectSnsWnd::Resize(W, H);
  if (m_close) m_close->Move(width + 4, 3);
  m_text->Move(W / 2 - m_text->GetWidth() / 2, H - m_text->GetHeight() - kSnsBorder - kSnsGap - kSnsMargin - C - 1);
  const int bw = m_captureWhole->GetWidth();
  m_captureWhole->Move(W - 3 * bw - 13, H - m_captureWhole->GetHeight() - 4);
  m_capturePart->Move(m_captureWhole->GetX() + bw + 4, m_captureWhole->GetY());
  m_send->Move(m_captureWhole->GetX() + 2 * bw + 8, m_captureWhole->GetY());
  m_link->Move(GetTextWidth(GetMsgString(kMsgSnsTitle), 0, 0, 12, 0) + 11, H - 20);
  if (UIWindows* windows = InstanceUIWindows()) {
    Move((windows->ScreenWidth() - W) / 2, (windows->ScreenHeight() - H) / 2);
  }
  Invalidate();
}

std::vector<std::string> UIConnectTwitterWnd::CautionLines(int windowWidth) {
  std::vector<std::string> lines;
  WrapTextToWidth(GetMsgString(kMsgSnsCaution), windowWidth - 2 * kSnsMargin - kSnsCautionWrapRoom, lines);
  return lines;
}

int UIConnectTwitterWnd::GetCautionHeight(int windowWidth) {
  return kSnsCautionHeight * static_cast<int>(CautionLines(windowWidth).size());
}

void UIConnectTwitterWnd::DrawCaution(int textTop, int buttonBarHeight) {
  const int x = m_text->GetX();
  const int L = m_text->GetHeight() + 2 * kSnsBorder + textTop + 2;
  const std::vector<std::string> lines = CautionLines(m_w);
  const int n = static_cast<int>(lines.size());
  if (CBitmapRes* small = SnsBitmap("img_raroda2.bmp"))
    DrawBitmap(x, L - ctrlbitmap::HeightOf(small) + kSnsSmallMascotDrop, small, true);
  if (CBitmapRes* big = SnsBitmap("img_raroda1.bmp")) {
    DrawBitmap(m_w - ctrlbitmap::WidthOf(big), m_h - ctrlbitmap::HeightOf(big) - buttonBarHeight, big, true);
  }
  if (CBitmapRes* mark = SnsBitmap("ico_caution.bmp")) DrawBitmap(x, L + n, mark, true);
  for (int i = 0; i < n; ++i) {
    TextOut(x + kSnsCautionTextX, L + n + kSnsCautionHeight * i, lines[static_cast<size_t>(i)].c_str(), 0, 0,
            kSnsCautionFont, kSnsCautionColour, 0);
  }
}

void UIConnectTwitterWnd::OnDraw() {
  ClearDC(kSnsWhite);
  DrawTitleBar(true, GetMsgString(kMsgSnsTitle), m_w);
  const int buttonBar = DrawButtonBar(kSnsButtonBarStyle, m_w, kSnsButtonBarRows);
  int w = m_captureRect.Width(), h = m_captureRect.Height();
  FitToMaxSize(w, h);
  if (w < 1 || h < 1) m_imagePath.clear();
  const int y = m_text ? m_text->GetY() : m_h;
  if (m_imagePath.empty()) {
    FillRect(kSnsMargin, 26, kMinWidth, y - 35, kSnsPlaceholder);
    TextOutCentered(kSnsMargin, 26 + (y - 35) / 2 - 7, GetMsgString(kMsgSnsNoPicture), kMinWidth, 0, 14,
                    kSnsPlaceholderText, kSnsBold);
  } else if (m_picture) {
    DrawBitmapScaled(m_w / 2 - w / 2, (y + 17) / 2 - h / 2 - 1, w, h, m_picture.get());
  } else {
    // A picture that could not be read back: its file name stands where it goes.
    const std::string name = plat::Utf8ToCp949(m_imagePath.substr(m_imagePath.find_last_of('/') + 1));
    FillRect(m_w / 2 - w / 2, (y + 17) / 2 - h / 2 - 1, w, h, kSnsPlaceholder);
    TextOutCentered(m_w / 2 - w / 2, (y + 17) / 2 - 7, name.c_str(), w, 0, 12, kSnsPlaceholderText, 0);
  }
  if (m_text) {
    DrawCaution(y, buttonBar);
    FillRect(
        kSnsMargin, y - 1, m_w - 2 * kSnsMargin, kSnsBandHeight,
        kSnsOpaque | static_cast<uint32_t>(m_text->m_backRed << 16 | m_text->m_backGreen << 8 | m_text->m_backBlue));
    if (m_firstDraw) {
      m_firstDraw = false;
      m_text->SetText((std::string("   #") + GetMsgString(kMsgSnsFirstWord) + "#Kestrune").c_str());
    }
    if (m_text->OwnText().empty()) m_text->SetText(GetMsgString(kMsgSnsRefill));
  }
  TextOut(5, m_h - 20, GetMsgString(kMsgSnsTitle), 0, 0, 12, 0, 0);
}

void UIConnectTwitterWnd::StartCapture(int mode) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  SetShow(0);
  auto* overlay = dynamic_cast<UIControlRectWnd*>(windows->CreateWindowById(UIControlRectWnd::kWindowId));
  if (!overlay) {
    SetShow(1);
    return;
  }
  overlay->SetMode(mode);
  overlay->StartCapture();
}

int64_t UIConnectTwitterWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (message != kWndMsgCommand) return UIConnectSnsWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kCaptureWholeId: StartCapture(UIControlRectWnd::kModeWhole); break;
    case kCapturePartId: StartCapture(UIControlRectWnd::kModePart); break;
    case kCloseButtonId: wndparts::CloseWindowOf(kWindowId); break;
    case kLinkBoxId:
      if (sender == m_link) OnLinkBox(m_link->IsChecked() != 0);
      break;
    case kSendId: Send(); break;
    default: break;
  }
  return 0;
}

// The client cannot watch the page in the user's browser for the service's success: the account
// counts as linked once the page went to the browser, until the service refuses a post.
void UIConnectTwitterWnd::OnLinkBox(bool ticked) {
  CConnectSnsMgr* sns = InstanceCConnectSnsMgr();
  if (sns) sns->SetLinked(false);
  if (!ticked) return;
  const CTwitterDataMgr* posts = InstanceCTwitterDataMgr();
  const std::string address = posts ? posts->AuthPageAddress() : std::string();
  if (address.empty() || !plat::OpenAddressInBrowser(address)) {
    m_link->SetCheckQuiet(0);
    SnsChatLine(GetMsgString(kMsgSnsNoAddress), kSnsRefusedColour);
    return;
  }
  if (sns) sns->SetLinked(true);
}

void UIConnectTwitterWnd::Send() {
  const CConnectSnsMgr* sns = InstanceCConnectSnsMgr();
  CTwitterDataMgr* posts = InstanceCTwitterDataMgr();
  if (!sns || !sns->IsLinked()) return SnsChatLine(GetMsgString(kMsgSnsNotLinked), kSnsRefusedColour);
  if (m_imagePath.empty()) return SnsChatLine(GetMsgString(kMsgSnsNoImage), kSnsNoImageColour);
  if (!posts || posts->GetUploadUrl().empty()) return SnsChatLine(GetMsgString(kMsgSnsNoAddress), kSnsRefusedColour);
  posts->RequestSend(m_text ? m_text->GetTextCopy() : std::string(), m_imagePath);
  HandleMessage(this, kWndMsgCommand, kCloseButtonId, 0, 0, 0);
}

void UIConnectTwitterWnd::CaptureToImage() {
  if (m_captureRect.Width() < 1 || m_captureRect.Height() < 1) {
    SetShow(1);
    Invalidate();
    return;
  }
  const std::string folder = ShellState.CurrentDirectory + "/ScreenShot";
  if (!plat::IsDirectory(folder) && !plat::CreateDirectory(folder)) return;
  const std::optional<std::string> path = NextSnsScreenshotPath(folder);
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const bool saved = path && renderer &&
                     renderer->CaptureBackBuffer(path->c_str(), m_captureRect.left, m_captureRect.top,
                                                 m_captureRect.right, m_captureRect.bottom, nullptr) != 0;
  const std::string shown = path ? plat::Utf8ToCp949(*path) : folder + "/ForSnsscreen";
  m_picture.reset();
  if (saved) {
    m_imagePath = *path;
    m_picture = ReadSnsPicture(m_imagePath);
    SnsChatLine(shown + " is Saved.", kSnsSavedColour);
    Resize(m_captureRect.Width(), m_captureRect.Height());
  } else {
    m_imagePath.clear();
    SnsChatLine(shown + " failed to save", kSnsSavedColour);
    Resize(kMinWidth, kMinHeight);
  }
  SetShow(1);
  Invalidate();
}

int UIControlRectWnd::SnappedEndX(int sx, int cx) { return cx - (cx - sx) % kWidthStep; }

SnsRect UIControlRectWnd::DragRect(int sx, int sy, int cx, int cy) {
  const int ex = SnappedEndX(sx, cx);
  return {std::min(sx, ex), std::min(sy, cy), std::max(sx, ex), std::max(sy, cy)};
}

void UIControlRectWnd::StartCapture() {
  if (m_mode == kModePart) {
    FadeTo(kDragAlpha);
    UpdateOverlay(0, 0);
    return;
  }
  Finish({0, 0, m_w, m_h});
}

void UIControlRectWnd::UpdateOverlay(int x, int y) {
  ClearDC(kDim);
  if (m_dragging) {
    const SnsRect r = DragRect(m_startX, m_startY, x, y);
    if (r.left > 0 && r.right > 0 && r.top > 0 && r.bottom != 0) {
      ClearRect(kHole, RECT{r.left, r.top, r.right, r.bottom});
    }
  }
  Invalidate();
}

void UIControlRectWnd::OnLButtonDown(int x, int y) {
  if (!m_dragging) {
    m_dragging = true;
    m_startX = x;
    m_startY = y;
  }
  Invalidate();
}

void UIControlRectWnd::OnMouseMove(int x, int y) { UpdateOverlay(x, y); }

void UIControlRectWnd::OnSetCursor(int, int) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(kSnsCaptureCursor);
}

void UIControlRectWnd::OnLButtonUp(int x, int y) {
  if (!m_dragging) return;
  m_dragging = false;
  Finish(DragRect(m_startX, m_startY, x, y));
}

void UIControlRectWnd::Finish(const SnsRect& rect) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  auto* post = dynamic_cast<UIConnectTwitterWnd*>(windows->FindWindowById(UIConnectTwitterWnd::kWindowId));
  if (!post) return;
  windows->CloseWindowById(kWindowId);
  // A click without a drag takes nothing: the window comes back with the picture taken before.
  if (rect.Width() < 1 || rect.Height() < 1) {
    post->SetShow(1);
    post->Invalidate();
    return;
  }
  post->m_captureRect = rect;
  post->CaptureToImage();
}
