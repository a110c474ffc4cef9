// The demo walk's look at the guild's members: Alt+G opens the guild window again, a click on the
// member label switches to the member tab, which asks for the member page and lists the player and
// Wanderer, both online, each with the head picture of their look in the row's first square; kept
// on a picture, the information tab chosen again and closed with Alt+G.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/social/guildmemberwnd.h"
#include "windows/social/guildwnd.h"

namespace kestest {

namespace {

constexpr int kGuildTabsWalkStepMs = 60000;
// The middle of the member label, inside the window.
constexpr int kGuildTabsMemberLabelX = 3 + UIGuildWnd::kLabelStep + 31;
constexpr int kGuildTabsMemberLabelY = 29;
constexpr int kGuildTabsInfoLabelX = 3 + 31;

std::string GuildTabsWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

// A row's head square inside the tab: right of the table's edge, left of the name, between the
// row's lines (rows 44 pixels apart from y 67).
constexpr int kGuildTabsHeadLeft = 7, kGuildTabsHeadRight = 40;
constexpr int kGuildTabsHeadTop = 71, kGuildTabsHeadBottom = 108, kGuildTabsRowPitch = 44;
// An online row's ground (226, 255, 228), and how many pixels of a head must stand out of it.
constexpr uint32_t kGuildTabsOnlineGround = 0xE2FFE4;
constexpr int kGuildTabsGroundTolerance = 40;
constexpr int kGuildTabsHeadPixels = 20;
constexpr int kGuildTabsHeadWaitMs = 15000;

int GuildTabsHeadPixels(const std::vector<uint32_t>& pixels, int width, int height, int left, int top) {
  int count = 0;
  for (int y = top + kGuildTabsHeadTop; y < top + kGuildTabsHeadBottom; ++y) {
    for (int x = left + kGuildTabsHeadLeft; x < left + kGuildTabsHeadRight; ++x) {
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      for (int shift = 0; shift <= 16; shift += 8) {
        const int seen = static_cast<int>((p >> shift) & 0xFF);
        const int ground = static_cast<int>((kGuildTabsOnlineGround >> shift) & 0xFF);
        if (std::abs(seen - ground) > kGuildTabsGroundTolerance) {
          ++count;
          break;
        }
      }
    }
  }
  return count;
}

}  // namespace

std::string LoginWalk::SwitchesToTheGuildMembers() {
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'G')) return "Alt+G could not be pressed";
  if (!WaitForTraceAfter(GuildTabsWindowTrace(kWindowIdGuildFirst, "opened"), from, kGuildTabsWalkStepMs))
    return "Alt+G opened no guild information tab" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdGuildFirst, x, y, w, h)) return "no place of the guild window";
  const size_t clicked = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kGuildTabsMemberLabelX, y + kGuildTabsMemberLabelY))
    return "the member label could not be clicked";
  const int members = UIGuildMemberManageWnd::kWindowId;
  if (!WaitForTraceAfter(GuildTabsWindowTrace(members, "opened"), clicked, kGuildTabsWalkStepMs))
    return "the member label opened no member tab" + Context();
  const std::string asked = "game: guild page 1 requested";
  if (!WaitForTraceAfter(asked, clicked, kGuildTabsWalkStepMs)) return "no trace \"" + asked + "\"" + Context();
  if (std::string wrong = KeepScreen("guild-members", members); !wrong.empty()) return wrong + Context();
  if (std::string wrong = SeesTheGuildMembersHeads(x, y); !wrong.empty()) return wrong + Context();
  // Back on the information tab before closing: the guild record keeps the tab Alt+G opens next.
  const size_t shown = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kGuildTabsInfoLabelX, y + kGuildTabsMemberLabelY))
    return "the information label could not be clicked";
  if (!WaitForTraceAfter(GuildTabsWindowTrace(kWindowIdGuildFirst, "opened"), shown, kGuildTabsWalkStepMs))
    return "the information label opened no information tab" + Context();
  const size_t back = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'G')) return "Alt+G could not be pressed again";
  if (!WaitForTraceAfter(GuildTabsWindowTrace(kWindowIdGuildFirst, "closed"), back, kGuildTabsWalkStepMs))
    return "Alt+G left the guild window open" + Context();
  return {};
}

// Both members are online: each row's first square shows a head, not only the row's ground.
std::string LoginWalk::SeesTheGuildMembersHeads(int left, int top) {
  if (Blind()) return {};
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  int counts[2] = {0, 0};
  const bool shown = WaitUntil(kGuildTabsHeadWaitMs, [&] {
    if (!m_xvfb.Capture(pixels, width, height)) return false;
    for (int row = 0; row < 2; ++row) {
      counts[row] = GuildTabsHeadPixels(pixels, width, height, left, top + kGuildTabsRowPitch * row);
    }
    return counts[0] >= kGuildTabsHeadPixels && counts[1] >= kGuildTabsHeadPixels;
  });
  if (shown) return {};
  return "the member rows show no heads: " + std::to_string(counts[0]) + " and " + std::to_string(counts[1]) +
         " pixels off the row's ground";
}

}  // namespace kestest
