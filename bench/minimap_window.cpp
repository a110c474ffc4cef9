// The separate mini map (window 273) open over the demo field with 20 memo notes and 40 quest
// buttons: 1,000 frames of what the game mode sends it every frame (the player's cell, 60 member
// cells, the three list sizes) and the window manager's step, drawing and flush; the player walks a
// cell every 10 frames and the members' cells change once a second, so the window is drawn again
// on about one frame in ten. Against the same work done plainly (MiniBenchBare): the same 61 points
// placed and compared; for each mark that moved, the box it left and the box it entered painted
// into a pixel buffer of its own (the still background copied back, the marks and the child
// windows laid over it), and when the caption changed, the title band as far as the old or new
// caption reaches (its skin pieces and the caption drawn twice as text with the same font); each
// box made opaque and uploaded into the 256-pixel tiles it crosses; one quad per tile laid out from
// the window's place and the tile's texture, filed and flushed the same way. The still background
// is the window drawn once, before the run, without marks and child windows. After the run the
// floor's pixels must equal the window's, or the run fails. Both are timed in turns on the
// thread's CPU time; counter "x_bare" is the median ratio (target: at most 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/charset.h"
#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "3dlib/fontcache.h"
#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "bench_target.h"
#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "context/startuptables.h"
#include "core/file/filesystem.h"
#include "core/shell/messagenumbers.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/gdi.h"
#include "recording_setup.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uicolors.h"
#include "ui/uiframewnd.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/memofile.h"
#include "windows/content/memownds.h"
#include "windows/content/minimapwnd.h"

namespace {

constexpr uint32_t kMiniBenchScreenW = 1024;
constexpr uint32_t kMiniBenchScreenH = 768;
constexpr int32_t kMiniBenchCells = 200;
constexpr int kMiniBenchFrames = 1000;
constexpr int kMiniBenchMembers = 60;  // 30 party and 30 guild members
constexpr int kMiniBenchLists = 3;
constexpr int kMiniBenchQuestButtons = 40;
constexpr int kMiniBenchMemos = 20;
// The player steps to the next cell every 10 frames (a cell in about 150 ms); the members' cells
// come from the server about once a second, all in the same frame.
constexpr int kMiniBenchPlayerStepFrames = 10;
constexpr int kMiniBenchMemberStepFrames = 60;
constexpr double kMiniBenchLimit = 1.5;
constexpr const char* kMiniBenchMap = "demofield";

// A walker's cell in frame f: one cell further along its row at each of its steps; the last
// walker is the player.
int32_t MiniBenchCellX(int walker, int frame) {
  const int steps =
      walker == kMiniBenchMembers ? frame / kMiniBenchPlayerStepFrames : frame / kMiniBenchMemberStepFrames;
  return 20 + (walker * 3 + steps) % (kMiniBenchCells - 40);
}
int32_t MiniBenchCellY(int walker) { return 20 + (walker * 7) % (kMiniBenchCells - 40); }

// What the game mode sends the open mini map in one frame.
void MiniBenchSendFrame(UIMiniMapWnd& minimap, int frame) {
  UIWindow& map = minimap;
  map.HandleMessage(nullptr, kWndMsgMinimapPlayerCell, MiniBenchCellX(kMiniBenchMembers, frame),
                    MiniBenchCellY(kMiniBenchMembers), 0, 0);
  for (int i = 0; i < kMiniBenchMembers; ++i) {
    map.HandleMessage(nullptr, kWndMsgMinimapMemberCell, i % 2, i / 2, MiniBenchCellX(i, frame), MiniBenchCellY(i));
  }
  for (int list = 0; list < kMiniBenchLists; ++list) {
    const auto& points = minimap.Points(list);
    map.HandleMessage(nullptr, kWndMsgMinimapMemberCount, list, static_cast<intptr_t>(points.size()), 0, 0);
  }
}

// A picture to lay over the canvas: a mark's bitmap or a child window's pixels.
struct MiniBenchPicture {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
};

// The window's work done plainly on a pixel buffer of its own: each frame places the 61 points and
// notes the box each moved mark left and the one it entered (and the title band when the caption
// changes); each box gets the still background again, the marks and the child windows over it (the
// band: its skin pieces and the caption, drawn twice as text); each box is made opaque and uploaded
// into the 256-pixel tiles it crosses; one quad per tile is laid out and filed, and the scene
// flushed.
class MiniBenchBare {
 public:
  static constexpr uint32_t kKey = 0xFFFF00FF;
  static constexpr int kTile = 256;
  static constexpr int kTitleRows = 19;
  static constexpr int kCaptionLeft = 18;
  static constexpr int kCaptionSlack = 4;

  MiniBenchBare(UIMiniMapWnd& map, const std::vector<uint32_t>& backdrop)
      : m_transform(map.Transform()),
        m_w(map.GetWidth()),
        m_h(map.GetHeight()),
        m_x(map.GetX()),
        m_y(map.GetY()),
        m_back(backdrop),
        m_pixels(map.GetSurface()->GetPixels(), map.GetSurface()->GetPixels() + backdrop.size()) {
    for (int list = 0; list < 2; ++list) {
      m_points[list] = map.Points(list);
      m_marks[list] =
          PictureOf(LoadUIBitmap(std::string(kUIFolder) + "minimap\\" + (list ? "guild.bmp" : "Party.bmp")));
    }
    const std::string basic = std::string(kUIFolder) + "basic_interface\\";
    m_titleLeft = PictureOf(LoadUIBitmap(basic + "titlebar_left.bmp"));
    m_titleMid = PictureOf(LoadUIBitmap(basic + "titlebar_mid.bmp"));
    m_titleRight = PictureOf(LoadUIBitmap(basic + "titlebar_right.bmp"));
    m_baseIcon = PictureOf(LoadUIBitmap(basic + "sys_base_off.bmp"));
    for (UIWindow* child : map.GetChildren()) {
      if (child->GetShow() != 1 || !child->GetSurface()) continue;
      MiniBenchPicture picture;
      picture.w = child->GetWidth(), picture.h = child->GetHeight();
      const uint32_t* from = child->GetSurface()->GetPixels();
      const uint32_t cw = child->GetSurface()->GetWidth();
      for (int r = 0; r < picture.h; ++r)
        picture.pixels.insert(picture.pixels.end(), from + r * cw, from + r * cw + picture.w);
      if (child == map.HeadButton()) m_headIndex = m_children.size();
      m_children.push_back({child->GetX(), child->GetY(), std::move(picture)});
    }
    m_headX = map.HeadButton()->GetX(), m_headY = map.HeadButton()->GetY();
    const StartupTables* tables = ContextStartupTables();
    m_mapName = kMiniBenchMap;
    m_shownName = tables ? tables->GetMapDisplayName(m_mapName + ".rsw") : std::string();
    const ResolvedFont font = ResolveFontRequest(0, 12);
    m_font = InstanceFontCache()->GetFont(font.kind, font.height, font.charset, false);
    m_codePage = CharsetToCodePage(font.charset);
    m_dc.SetTarget(m_pixels.data(), m_w, m_h, m_w);
    m_dc.SetBkMode(plat::TRANSPARENT);
    m_captionRight = CaptionRight(map.TitleText());
    for (int top = 0; top < m_h; top += kTile) {
      for (int left = 0; left < m_w; left += kTile) {
        const int tw = std::min(kTile, m_w - left), th = std::min(kTile, m_h - top);
        m_tiles.push_back(
            {left, top, tw, th, std::unique_ptr<CTexture>(CreateTexture(tw, th, kTextureA1R5G5B5, nullptr))});
      }
    }
  }

  void Frame(CFrameRenderer& renderer, int frame) {
    m_boxes.clear();
    for (int i = 0; i < kMiniBenchMembers; ++i) {
      Point p;
      m_transform.Place(MiniBenchCellX(i, frame), MiniBenchCellY(i), 6, p.x, p.y);
      Point& was = m_points[i % 2][static_cast<size_t>(i / 2)];
      if (was == p) continue;
      AddMove(was, p, m_marks[i % 2].w, m_marks[i % 2].h);
      was = p;
    }
    const int32_t cellX = MiniBenchCellX(kMiniBenchMembers, frame), cellY = MiniBenchCellY(kMiniBenchMembers);
    int headX = 0, headY = 0;
    m_transform.Place(cellX, cellY, 13, headX, headY);
    bool title = false;
    if (cellX != m_cellX || cellY != m_cellY) {
      if (headX != m_headX || headY != m_headY) {
        const MiniBenchPicture& head = m_children[m_headIndex].picture;
        AddMove({m_headX, m_headY}, {headX, headY}, head.w, head.h);
        m_headX = headX, m_headY = headY;
      }
      char caption[256];
      std::snprintf(caption, sizeof caption, "%s ( %s ) %d %d", m_shownName.c_str(), m_mapName.c_str(), cellX, cellY);
      m_caption = caption;
      const int right = CaptionRight(m_caption);
      m_boxes.push_back({0, 0, std::min(m_w, std::max(right, m_captionRight) + kCaptionSlack), kTitleRows});
      m_captionRight = right;
      m_cellX = cellX, m_cellY = cellY;
      title = true;
    }
    for (size_t b = 0; b < m_boxes.size(); ++b) {
      const RECT& box = m_boxes[b];
      if (title && b + 1 == m_boxes.size()) {
        DrawTitle(box);
      } else {
        for (LONG r = box.top; r < box.bottom; ++r) {
          const size_t at = static_cast<size_t>(r) * static_cast<size_t>(m_w) + static_cast<size_t>(box.left);
          std::copy(m_back.begin() + static_cast<ptrdiff_t>(at),
                    m_back.begin() + static_cast<ptrdiff_t>(at) + (box.right - box.left),
                    m_pixels.begin() + static_cast<ptrdiff_t>(at));
        }
        for (int list = 1; list >= 0; --list) {
          for (const Point& p : m_points[list]) {
            if (p.x > 0 && p.y > 0) Put(m_marks[list], p.x, p.y, box, false);
          }
        }
      }
      for (size_t c = 0; c < m_children.size(); ++c) {
        const bool head = c == m_headIndex;
        const int x = head ? m_headX : m_children[c].x, y = head ? m_headY : m_children[c].y;
        if (x >= 0 && y >= 0) Put(m_children[c].picture, x, y, box, true);
      }
      Upload(box);
    }
    for (const Tile& tile : m_tiles) {
      RenderPolyQuad* q = renderer.AllocQuad();
      q->texture = tile.texture.get();
      const float tw = static_cast<float>(tile.texture->GetWidth()), th = static_cast<float>(tile.texture->GetHeight());
      const float u0 = GraphicsDeviceState.TexelOffsetU / tw, v0 = GraphicsDeviceState.TexelOffsetV / th;
      const float u1 = (static_cast<float>(tile.w) + GraphicsDeviceState.TexelOffsetU) / tw;
      const float v1 = (static_cast<float>(tile.h) + GraphicsDeviceState.TexelOffsetV) / th;
      const float left = static_cast<float>(m_x + tile.left), top = static_cast<float>(m_y + tile.top);
      const float right = left + static_cast<float>(tile.w), bottom = top + static_cast<float>(tile.h);
      q->quad[0] = {left, top, kQuadDepthZ, kQuadDepthRhw, 0xFFFFFFFF, 0xFFFFFFFF, u0, v0};
      q->quad[1] = {right, top, kQuadDepthZ, kQuadDepthRhw, 0xFFFFFFFF, 0xFFFFFFFF, u1, v0};
      q->quad[2] = {left, bottom, kQuadDepthZ, kQuadDepthRhw, 0xFFFFFFFF, 0xFFFFFFFF, u0, v1};
      q->quad[3] = {right, bottom, kQuadDepthZ, kQuadDepthRhw, 0xFFFFFFFF, 0xFFFFFFFF, u1, v1};
      renderer.AddRenderPoly(q, kRenderScreenQuad);
    }
    renderer.DrawScene();
  }
  // Whether the buffer shows what the window's canvas shows (both opaque).
  bool SameAs(const CDCBitmap& canvas) const {
    const uint32_t* theirs = canvas.GetPixels();
    for (size_t i = 0; i < m_pixels.size(); ++i) {
      if ((m_pixels[i] | 0xFF000000u) != (theirs[i] | 0xFF000000u)) return false;
    }
    return true;
  }
  size_t TileCount() const { return m_tiles.size(); }

 private:
  using Point = UIMiniMapWnd::Point;
  struct Child {
    int x, y;
    MiniBenchPicture picture;
  };
  struct Tile {
    int left, top, w, h;
    std::unique_ptr<CTexture> texture;
  };

  static MiniBenchPicture PictureOf(const CBitmapRes* bitmap) {
    MiniBenchPicture picture;
    if (!bitmap || !bitmap->GetData()) return picture;
    picture.w = bitmap->GetWidth(), picture.h = bitmap->GetHeight();
    picture.pixels.assign(bitmap->GetData(), bitmap->GetData() + static_cast<size_t>(picture.w) * picture.h);
    return picture;
  }
  void AddBox(RECT box) {
    box = {std::max<LONG>(box.left, 0), std::max<LONG>(box.top, 0), std::min<LONG>(box.right, m_w),
           std::min<LONG>(box.bottom, m_h)};
    if (box.left < box.right && box.top < box.bottom) m_boxes.push_back(box);
  }
  // The box a mark of w x h left and the one it entered; one box around both when they overlap.
  void AddMove(const Point& from, const Point& to, int w, int h) {
    const RECT left{from.x, from.y, from.x + w, from.y + h}, entered{to.x, to.y, to.x + w, to.y + h};
    if (left.left < entered.right && entered.left < left.right && left.top < entered.bottom &&
        entered.top < left.bottom) {
      AddBox({std::min(left.left, entered.left), std::min(left.top, entered.top), std::max(left.right, entered.right),
              std::max(left.bottom, entered.bottom)});
      return;
    }
    AddBox(left);
    AddBox(entered);
  }
  int CaptionRight(const std::string& caption) {
    plat::CodePageToUtf32(caption.data(), caption.size(), m_codePage, m_text);
    m_dc.SelectObject(m_font);
    SIZE size{};
    m_dc.GetTextExtentPoint32W(m_text.data(), static_cast<int32_t>(m_text.size()), size);
    return kCaptionLeft + 1 + static_cast<int>(size.cx);
  }
  // The picture's pixels inside the box, all but the key; a child's made opaque.
  void Put(const MiniBenchPicture& picture, int x, int y, const RECT& box, bool child) {
    const int left = std::max<int>(x, box.left), right = std::min<int>(x + picture.w, box.right);
    const int top = std::max<int>(y, box.top), bottom = std::min<int>(y + picture.h, box.bottom);
    for (int r = top; r < bottom; ++r) {
      const uint32_t* from = picture.pixels.data() + static_cast<size_t>(r - y) * picture.w - x;
      uint32_t* to = m_pixels.data() + static_cast<size_t>(r) * m_w;
      for (int c = left; c < right; ++c) {
        if (from[c] != kKey) to[c] = child ? from[c] | 0xFF000000u : from[c];
      }
    }
  }
  void DrawTitle(const RECT& box) {
    Put(m_titleLeft, 0, 0, box, false);
    Put(m_titleRight, m_w - m_titleRight.w, 0, box, false);
    for (int x = m_titleLeft.w; m_titleMid.w > 0 && x < m_w - m_titleRight.w; x += m_titleMid.w)
      Put(m_titleMid, x, 0, box, false);
    plat::CodePageToUtf32(m_caption.data(), m_caption.size(), m_codePage, m_text);
    m_dc.SelectObject(m_font);
    const int n = static_cast<int>(m_text.size()), rows = m_titleMid.h;
    m_dc.SetTextColor(uicolor::kWhite);
    m_dc.TextOutW(kCaptionLeft + 1, rows - 13, m_text.data(), n);
    m_dc.SetTextColor(uicolor::kBlack);
    m_dc.TextOutW(kCaptionLeft, rows - 14, m_text.data(), n);
    Put(m_baseIcon, UIFrameWnd::kSystemButtonTop, UIFrameWnd::kSystemButtonTop, box, false);
  }
  void Upload(const RECT& box) {
    for (LONG r = box.top; r < box.bottom; ++r) {
      for (LONG c = box.left; c < box.right; ++c) m_pixels[static_cast<size_t>(r) * m_w + c] |= 0xFF000000u;
    }
    for (const Tile& tile : m_tiles) {
      const int left = std::max<int>(box.left, tile.left), right = std::min<int>(box.right, tile.left + tile.w);
      const int top = std::max<int>(box.top, tile.top), bottom = std::min<int>(box.bottom, tile.top + tile.h);
      if (left >= right || top >= bottom) continue;
      tile.texture->UploadPart(left - tile.left, top - tile.top, right - left, bottom - top,
                               m_pixels.data() + static_cast<size_t>(top) * m_w + left, m_w);
    }
  }

  MiniMapTransform m_transform;
  int m_w, m_h, m_x, m_y;
  std::vector<uint32_t> m_back;
  std::vector<uint32_t> m_pixels;
  std::vector<Point> m_points[2];
  MiniBenchPicture m_marks[2];
  MiniBenchPicture m_titleLeft, m_titleMid, m_titleRight, m_baseIcon;
  std::vector<Child> m_children;
  size_t m_headIndex = 0;
  int m_headX = 0, m_headY = 0;
  // The player's cell: the window's first frame is frame 0.
  int32_t m_cellX = MiniBenchCellX(kMiniBenchMembers, 0), m_cellY = MiniBenchCellY(kMiniBenchMembers);
  std::string m_mapName, m_shownName, m_caption;
  int m_captionRight = 0;
  plat::DeviceContext m_dc;
  plat::HFONT m_font = nullptr;
  int m_codePage = 0;
  std::u32string m_text;
  std::vector<RECT> m_boxes;
  std::vector<Tile> m_tiles;
};

// The map's memo file with twenty notes, in a folder of its own for the run.
std::string MiniBenchMemoFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kes_bench_minimap_memo";
  std::filesystem::create_directories(folder);
  MemoFileContents memos;
  for (int i = 0; i < kMiniBenchMemos; ++i) {
    memos.points.push_back({30 + i * 22, 60 + (i % 5) * 80, "note " + std::to_string(i)});
  }
  memofile::Save(memofile::PathOf(folder.string(), kMiniBenchMap), memos);
  return folder.string();
}

void BM_MiniMapWindowFrames(benchmark::State& state) {
  RecordingSetup setup(kMiniBenchScreenW, kMiniBenchScreenH);
  UIWindowMgr* windows = InstanceUIWindowMgr();
  PlayerState* player = ContextPlayer();
  if (!windows || !player) {
    state.SkipWithError("no window manager or player state");
    return;
  }
  windows->Reset();
  windows->SetScreenSize(kMiniBenchScreenW, kMiniBenchScreenH);
  const bool demo = InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf");
  player->m_currentMapName = kMiniBenchMap;
  const std::string folder = MiniBenchMemoFolder();
  MemoEntry().folder = folder;
  const auto keptMapCells = GetUIHooks().mapCells;
  GetUIHooks().mapCells = [](int32_t& w, int32_t& h) {
    w = h = kMiniBenchCells;
    return true;
  };
  auto* map = dynamic_cast<UIMiniMapWnd*>(windows->CreateWindowById(kWindowIdMiniMap));
  if (!map) {
    state.SkipWithError("no mini map window");
  } else {
    for (int i = 0; i < kMiniBenchQuestButtons; ++i) {
      map->HandleMessage(nullptr, kWndMsgMinimapQuestMark, 1 + i % 3, 1, 10 + i * 4, 30 + i * 3);
    }
    for (int list = 0; list < 2; ++list) {
      map->HandleMessage(nullptr, kWndMsgMinimapMemberCount, list, kMiniBenchMembers / 2, 0, 0);
    }
    // The first frame loads the pictures and darkens the map once.
    MiniBenchSendFrame(*map, 0);
    windows->OnProcess();
    windows->Render();
    setup.renderer->DrawScene();
    // The floor's still background: the window drawn once without its marks and child windows.
    std::vector<UIWindow*> shown;
    for (UIWindow* child : map->GetChildren()) {
      if (child->GetShow() == 1) shown.push_back(child), child->SetShow(0);
    }
    map->MemberBox()->SetCheckQuiet(0);
    map->Invalidate();
    map->Render(false);
    const std::vector<uint32_t> backdrop(
        map->GetSurface()->GetPixels(),
        map->GetSurface()->GetPixels() + size_t{map->GetSurface()->GetWidth()} * map->GetSurface()->GetHeight());
    for (UIWindow* child : shown) child->SetShow(1);
    map->MemberBox()->SetCheckQuiet(1);
    map->Invalidate();
    windows->OnProcess();
    windows->Render();
    setup.renderer->DrawScene();
    MiniBenchBare bare(*map, backdrop);
    std::vector<double> ratios;
    size_t turn = 0;
    size_t filed = 0;
    int frame = 1;
    for (auto _ : state) {
      const int first = frame;
      // The device's trace is emptied before each run (its room kept): it would otherwise grow
      // for the whole benchmark, and each run pay for moving it.
      const auto work = [&] {
        setup.device.ClearTrace();
        const double t0 = plat::ThreadCpuMs();
        for (int f = first; f < first + kMiniBenchFrames; ++f) {
          MiniBenchSendFrame(*map, f);
          windows->OnProcess();
          windows->Render();
          filed += setup.renderer->QueuedCount();
          setup.renderer->DrawScene();
        }
        return plat::ThreadCpuMs() - t0;
      };
      const auto floor = [&] {
        setup.device.ClearTrace();
        const double t0 = plat::ThreadCpuMs();
        for (int f = first; f < first + kMiniBenchFrames; ++f) bare.Frame(*setup.renderer, f);
        return plat::ThreadCpuMs() - t0;
      };
      const auto [workTime, floorTime] = TimedInTurns(turn, work, floor);
      ratios.push_back(workTime / std::max(1e-9, floorTime));
      frame += kMiniBenchFrames;
    }
    // The floor did the window's work: its pixels are the window's.
    if (!bare.SameAs(*map->GetSurface())) state.SkipWithError("the floor's pixels differ from the window's");
    if (filed == 0) state.SkipWithError("the mini map filed nothing");
    std::sort(ratios.begin(), ratios.end());
    state.counters["quads_per_frame"] =
        static_cast<double>(filed) / std::max(1.0, static_cast<double>(state.iterations()) * kMiniBenchFrames);
    TargetReport report(state);
    report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kMiniBenchLimit);
  }
  if (!demo) state.SkipWithError("the demo data is missing: " KES_DEMO_DIR);
  windows->Reset();
  GetUIHooks().mapCells = keptMapCells;
  MemoEntry().folder.clear();
  player->m_currentMapName.clear();
  InstanceCTextureCache()->Clear();
  InstanceCResourceCache()->UnloadAll();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_MiniMapWindowFrames)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
