// The demo walk's companions: the demo world's control has Smith Bram lend the player his
// homunculus and mercenary at once. Ctrl+R opens the homunculus's window, its skill button the
// homunculus's skill list with the world file's three skills (a picture); Ctrl+T and its skill
// button the same for the mercenary and its two. The skill buttons and the keys put them away.
#include <string>

#include "demoserver/world.h"
#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kCompanionWalkStepMs = 30000;
constexpr int kCompanionWalkTryMs = 4000;
constexpr int kCompanionWalkTries = 3;
constexpr const char* kCompanionLender = "Smith Bram";
// Inside the skill button of either information window (at 232, 44).
constexpr int kCompanionWalkSkillsX = 232 + 6, kCompanionWalkSkillsY = 44 + 6;

std::string CompanionWalkTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

// "ui: skill list ID: SKILL:LEVEL ..." for the companion's listed skills (a level or a point).
std::string CompanionWalkRows(int listId, const demoserver::WorldData::Companion& companion) {
  std::string line = "ui: skill list " + std::to_string(listId) + ":";
  for (const demoserver::WorldData::CompanionSkill& skill : companion.skills) {
    if (skill.level > 0 || skill.upgradable) line += " " + std::to_string(skill.id) + ":" + std::to_string(skill.level);
  }
  return line;
}

}  // namespace

std::string LoginWalk::OpensACompanionSkillList(char key, int infoId, int listId, const std::string& rows,
                                                const std::string& picture) {
  const std::string& display = m_xvfb.Name();
  // The first key may come before the record has reached the game: it is pressed again.
  bool opened = false;
  for (int attempt = 0; attempt < kCompanionWalkTries && !opened; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::PressKeyWithModifierOnDisplay(display, VK_CONTROL, static_cast<WPARAM>(key)))
      return "the companion's key could not be pressed";
    opened = WaitForTraceAfter(CompanionWalkTrace(infoId, "opened"), from, kCompanionWalkTryMs);
  }
  if (!opened) return "the key opened no window " + std::to_string(infoId) + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), infoId, x, y, w, h)) return "no place of window " + std::to_string(infoId);
  const size_t listing = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kCompanionWalkSkillsX, y + kCompanionWalkSkillsY, CompanionWalkTrace(listId, "opened"),
                       listing, kCompanionWalkTryMs))
    return "the skill button opened no skill list " + std::to_string(listId) + Context();
  if (!WaitForTraceAfter(rows, listing, kCompanionWalkStepMs))
    return "the list does not show \"" + rows + "\"" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen(picture, listId); !wrong.empty()) return wrong;
  const size_t closing = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kCompanionWalkSkillsX, y + kCompanionWalkSkillsY, CompanionWalkTrace(listId, "closed"),
                       closing, kCompanionWalkTryMs))
    return "the skill button left the list open" + Context();
  const size_t hiding = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_CONTROL, static_cast<WPARAM>(key)) ||
      !WaitForTraceAfter(CompanionWalkTrace(infoId, "closed"), hiding, kCompanionWalkStepMs))
    return "the key left window " + std::to_string(infoId) + " open" + Context();
  return {};
}

std::string LoginWalk::SeesTheCompanionSkillLists() {
  const demoserver::WorldData& world = DemoWorldData();
  if (world.homunculus.id == 0 || world.mercenary.id == 0) return "the world file lends no companions";
  if (std::string wrong = AskTheWorld(std::string("open ") + kCompanionLender + " companions"); !wrong.empty())
    return wrong;
  if (!WaitForDemoServer("is given the homunculus " + world.homunculus.name + " and the mercenary " +
                         world.mercenary.name))
    return "the server lent no companions" + Context();
  if (std::string wrong =
          OpensACompanionSkillList('R', kWindowIdHomunInfo, kWindowIdHomunSkillList,
                                   CompanionWalkRows(kWindowIdHomunSkillList, world.homunculus), "homunculus-skills");
      !wrong.empty())
    return wrong;
  if (std::string wrong =
          OpensACompanionSkillList('T', kWindowIdMerInfo, kWindowIdMerSkillList,
                                   CompanionWalkRows(kWindowIdMerSkillList, world.mercenary), "mercenary-skills");
      !wrong.empty())
    return wrong;
  plat::WarpPointerOnDisplay(m_xvfb.Name(), kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
