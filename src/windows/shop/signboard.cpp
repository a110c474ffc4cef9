#include "windows/shop/signboard.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/player.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "windows/shop/signboardmgr.h"
#include "world/world.h"

namespace {

constexpr const char* kBoardBackground = "signboard\\bg_signboard.bmp";
// The text board's line: its size and place, font and default colour.
constexpr int kBoardTextWidth = 126;
constexpr int kBoardTextHeight = 14;
constexpr int kBoardTextX = 30;
constexpr int kBoardFontHeight = 12;
constexpr int kBoardIconX = 5;
constexpr int kBoardIconY = 5;
// A board floats this many lines of a 480-line screen above its point, scaled like the player.
constexpr int kBoardLift = 81;
constexpr float kBoardScaleDivisor = 1.34f;
// A sprite board shows a frame per this many milliseconds times its delay.
constexpr float kIconFrameMs = 24.0f;
constexpr int kIconMotionSpeed = 10;

int32_t ClampByte(long value) { return static_cast<int32_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

}  // namespace

SignBoardColour ParseSignBoardColour(const std::string& text) {
  SignBoardColour colour;
  const size_t hash = text.find('#');
  if (hash != std::string::npos) {
    const unsigned long v = std::strtoul(text.c_str() + hash + 1, nullptr, 16);
    colour.r = static_cast<int32_t>((v >> 16) & 255);
    colour.g = static_cast<int32_t>((v >> 8) & 255);
    colour.b = static_cast<int32_t>(v & 255);
    return colour;
  }
  if (text.find(',') == std::string::npos) return colour;
  // The numbers in order; missing ones are 0 and a fourth and further are not read.
  int32_t* parts[] = {&colour.r, &colour.g, &colour.b};
  const char* at = text.c_str();
  for (int32_t* part : parts) {
    *part = ClampByte(std::strtol(at, nullptr, 10));
    at = std::strchr(at, ',');
    if (!at) break;
    ++at;
  }
  return colour;
}

std::string SignBoardPicturePath(const std::string& image) {
  if (image.find(std::string(kUIFolder, kUIFolderLength - 1)) != std::string::npos) return image;
  return std::string(kUIFolder) + image;
}

std::string SignBoardSpriteName(const std::string& image, const char* extension) {
  return image.substr(0, image.find('.')) + extension;
}

bool C3DCooRendering::Update() {
  UIWindows* windows = InstanceUIWindows();
  if (!m_window || !windows) return true;
  // The window is the manager's: once it went with the manager's windows it is never touched.
  const auto& held = windows->Windows();
  if (std::find(held.begin(), held.end(), m_window) == held.end()) {
    m_window = nullptr;
    return true;
  }
  const CWorld* world = ActorHooks.world();
  const float playerScale = world && world->m_player ? world->m_player->m_screenZoom : 1.0f;
  const float lift = static_cast<float>(windows->ScaleToScreenHeight(kBoardLift)) * playerScale;
  const int x = m_screenX - m_window->GetWidth() / 2;
  const int y = static_cast<int>(static_cast<float>(m_screenY) - static_cast<float>(m_window->GetHeight() / 2) - lift);
  m_window->Move(x, y);
  return true;
}

void C3DCooRendering::Render(const CMatrix& view) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float x = 0, y = 0, rhw = 0;
  renderer->ProjectPoint(m_pos, view, x, y, rhw);
  m_screenZoom = renderer->ScaleByScreen(rhw) / kBoardScaleDivisor;
  m_screenX = static_cast<int32_t>(x);
  m_screenY = static_cast<int32_t>(y);
}

bool CIcon::Update() {
  const int motions = m_actRes ? m_actRes->GetMotionCount(m_curAction) : 0;
  if (motions <= 0 || m_motionSpeed <= 0) return true;
  const float frames = static_cast<float>(timeGetTime() - m_stateStartTime) / kIconFrameMs / m_motionSpeed;
  m_curMotion = static_cast<int32_t>(static_cast<uint32_t>(frames) % static_cast<uint32_t>(motions));
  return true;
}

void CBmpObjWnd::SetBitmapName(const std::string& name) {
  m_bitmapName = name;
  if (CBitmapRes* bitmap = LoadUIBitmap(m_bitmapName)) Resize(bitmap->GetWidth(), bitmap->GetHeight());
}

void CBmpObjWnd::OnDraw() { DrawBitmap(0, 0, LoadUIBitmap(m_bitmapName), false); }

void CSignBoardWnd::OnCreate(int, int) {
  const std::string background = std::string(kUIFolder) + kBoardBackground;
  if (CBitmapRes* bitmap = LoadUIBitmap(GetUIPath(background.c_str()))) {
    Resize(bitmap->GetWidth(), bitmap->GetHeight());
  }
  m_text = new UIStaticText();
  m_text->Create(kBoardTextWidth, kBoardTextHeight);
  m_text->Move(kBoardTextX, GetHeight() / 2 - kBoardTextHeight / 2);
  m_text->SetText("", 0);
  m_text->SetFont(0, kBoardFontHeight, 0);
  m_text->SetTextColor(158, 189, 255);
  AddChild(m_text);
}

void CSignBoardWnd::OnDraw() {
  ClearDC(kColorKey);
  const std::string background = std::string(kUIFolder) + kBoardBackground;
  DrawBitmap(0, 0, LoadUIBitmap(GetUIPath(background.c_str())), false);
  DrawBitmap(kBoardIconX, kBoardIconY, LoadUIBitmap(m_iconName), true);
}

void CSignBoardWnd::SetBoardText(const std::string& text, const std::string& colour) {
  if (!m_text) return;
  m_text->SetTextEllipsis(text.c_str());
  const SignBoardColour c = ParseSignBoardColour(colour);
  m_text->SetTextColor(c.r, c.g, c.b);
}

namespace {

CRenderObject* MakeWindowBoard(const SignBoardEntry& entry) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return nullptr;
  if (entry.kind == SignBoardEntry::kText) {
    auto* board = new CSignBoardWnd();
    board->Create(CSignBoardWnd::kMadeWidth, CSignBoardWnd::kMadeHeight);
    windows->AddTopLevelWindow(board);
    board->SetIconName(SignBoardPicturePath(entry.image));
    board->SetBoardText(entry.text, entry.colour);
    return new C3DCooRendering(SignBoardEntry::kText, board);
  }
  auto* picture = new CBmpObjWnd();
  picture->Create(CBmpObjWnd::kMadeSize, CBmpObjWnd::kMadeSize);
  windows->AddTopLevelWindow(picture);
  picture->SetBitmapName(SignBoardPicturePath(entry.image));
  return new C3DCooRendering(SignBoardEntry::kPicture, picture);
}

}  // namespace

CRenderObject* MakeSignBoard(const SignBoardEntry& entry, const CVec3& position) {
  CRenderObject* board = nullptr;
  if (entry.kind == SignBoardEntry::kSprite) {
    auto* icon = new CIcon();
    icon->SetSprRes(SignBoardSpriteName(entry.image, ".spr").c_str());
    icon->SetActRes(SignBoardSpriteName(entry.image, ".act").c_str());
    icon->SetAction(0, kIconMotionSpeed, 0);
    board = icon;
  } else {
    board = MakeWindowBoard(entry);
  }
  if (board) board->m_pos = position;
  return board;
}
