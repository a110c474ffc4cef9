#pragma once
// The real executable walked through the login screens as a user would: on a virtual display of its
// own, against the scripted server of the login road (tests/support/login_road.h), with a
// client-information file of the walk's own whose first screen is the login window (after the
// agreement, clicked, for the services that open it first) and a settings
// store that remembers the account. Keys typed through the display enter the password, pass the
// server list, open the creation on the selected empty slot, name the new character and start it;
// the walk ends in the game mode on the map server, which the client keeps. The end-to-end test
// checks every step and keeps a picture of every screen; the login-road benchmark times the walk.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/child_process.h"
#include "support/demo_server_process.h"
#include "support/login_road.h"
#include "support/screen_stillness.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace demoserver {
struct ActorData;
}

namespace kestest {

struct DemoSubjectWalk;

// The last place the client traced for the window: "login: window <id> at x y width height".
// The login screens trace the windows they open; the game traces the windows it makes. The later
// trace is the window's place.
bool TracedPlace(const std::string& log, int id, int& x, int& y, int& w, int& h);
// The last four numbers after the key in the log after from; false without them.
bool TracedBoxAfter(const std::string& log, size_t from, const std::string& key, int& a, int& b, int& c, int& d);

// What a screen of the map is about when neither the whole screen nor its window's box ever holds
// still (the world moves around and behind it, or a part of the window moves by itself): the box
// whose stillness settles the screen, from the client's log (none while it is not traced: the
// named window's box then, or the whole screen); a part of it that moves by itself (a blinking
// slot, an edit's caret), from the log as well; and which pixels count (all, or those the rule
// keeps: a see-through window's own texts over the moving world).
struct ScreenFocus {
  std::function<std::optional<MovingBox>(const std::string& log)> watched;
  std::function<std::optional<MovingBox>(const std::string& log)> leftOut;
  bool (*counts)(uint32_t pixel) = nullptr;
};

class LoginWalk {
 public:
  // The client's window fills the screen: the default client size, centred on a screen of that size.
  static constexpr int kScreenW = 1024, kScreenH = 768;
  // The potions the walk stores with Guide Maren out of those it carries.
  static constexpr int kPotionsStored = 2;

  // The client program, the demo data folder of the build and the demo's sources (demo/).
  LoginWalk(std::string program, std::string demoFolder, std::string demoSource = "")
      : m_program(std::move(program)), m_demoFolder(std::move(demoFolder)), m_demoSource(std::move(demoSource)) {}
  ~LoginWalk() { Stop(); }

  // Starts the display and copies the demo data; false with the reason when the walk cannot run.
  // Pictures of the screens go to the folder when one is named.
  bool Prepare(std::string& why, const std::string& picturesFolder = "");
  // Walks from the start of the client to the game mode on the map: empty when every step came,
  // else what did not, with the server's report and the client's output. The walk's times are
  // kept below.
  std::string WalkIntoTheGame(const road::RoadCase& c);
  // The demo's own road: its client information (only the port moved to the demo server's),
  // nothing remembered, from its first screen against the demo server (tools/demoserver): the
  // warning, the server groups, the login window (the account and the password typed), the server
  // list, a new character of that name on the first empty slot, the map. Empty, or what did not
  // come.
  std::string WalkTheDemoRoad(const road::RoadCase& c, const DemoServerProcess& server, const std::string& account,
                              const std::string& character);
  // The walks of the demo by subject, each a list of steps (login_walk_subjects.cpp).
  static const std::vector<DemoSubjectWalk>& SubjectWalks();
  // The first thing on the map in every walk of the demo: Wanderer's first steps asked for at once,
  // his whisper's window answered (talked in, or closed by "/q") and his party joined, so that
  // neither box takes keys or clicks later.
  std::string ClearsTheFirstBoxes(bool talkInTheWhisper);
  // The demo's world around the player, as the client's trace tells it: the player carries what the
  // world file lists (the weapon worn); the server had the answer to the map's properties; the
  // cartographer stands where the server placed him.
  std::string SeesWhatTheServerListed();
  // The ground unit's ring, the crate's smoke and the pond's sparks (pictures of each).
  std::string SeesTheMapsOwnEffects();
  // The monster's gauge, its attack on the player and its casts at the player and at the cell
  // beside it (pictures of the attack and the casts).
  std::string SeesTheMonstersAttackAndCasts();
  // The second character leaves the view and comes back with his shop's sign (pictures).
  std::string SeesTheWandererLeaveAndComeBack();
  // The monster's whirlwind starts; the second character's potion glows over him and his emotion
  // shows; the whirlwind ends (pictures).
  std::string SeesTheWhirlwindWhileThePotionGlows();
  // LookIntoWanderersShop for the world file's Wanderer.
  std::string LooksIntoWanderersShop();
  // A person clicks the ground three cells to the right of the player: the server's answer walks
  // the player there (by the trace), and the map moves under the camera that follows it (pictures
  // before and after). Empty, or what did not come.
  std::string WalkOnTheMap();
  // The trace says the actor of the id came into view (on the cell, when one is given). Empty, or
  // what did not come.
  std::string SeesActor(uint32_t id, int x = -1, int y = -1);
  // A right click on the other player's character, standing where it came into view, opens its
  // menu with the administrators' rows (the demo account is one); the chat-ban record row opens
  // the chat-ban list for it (a picture), and its close button closes it (login_walk_chatban.cpp).
  std::string OpensTheChatBanList(uint32_t playerId);
  // The trace says the actor of the id walks to the cell.
  std::string SeesActorWalk(uint32_t id, int x, int y);
  // The trace says the actor of the id left the view for the reason (0 out of sight, 2 logged out).
  std::string SeesActorLeave(uint32_t id, int kind);
  // The actor drinks a red potion: its glow's class effect starts on it, shows red over its head
  // and ends (a picture of the glow).
  std::string SeesPotionGlow(const demoserver::ActorData& drinker);
  // The guide's level-up (login_walk_effects.cpp): its scripted effect starts on her (the trace)
  // and 300 ms on more gold shows on the screen than before (a picture, "level-str").
  std::string SeesLevelUpStr();
  // The guide's concentration (login_walk_pillar.cpp): her effect 218 asked for at once starts on
  // her (the trace), its light pillar is built (no "not built yet" of its builder), and 400 ms on
  // pale light stands in a column over her that the picture before had not ("concentration").
  std::string SeesTheLightPillar();
  // Guide Maren's light of kind 54: blue arcs of a casting circle round her feet.
  std::string SeesTheCastingCircle();
  std::string SeesTheYellowRingBursts();
  std::string SeesTheYellowColumn();
  // Wanderer's shadow (login_walk_shadow.cpp), first in the effects walk, while its server has not
  // played his once step yet: asked home and then for his effect 809 at once, it starts on him
  // (the trace) and 300 ms on the box he is drawn in is darker than before ("wanderer-shadow").
  std::string SeesWandererTurnIntoAShadow();
  // The effect ids' steps (login_walk_effectids.cpp). After the item's level-up, the level-up
  // light starts on the player (the trace) and 300 ms on gold shows around it that the picture
  // before (the item's, when there is one) had not ("level-up").
  std::string SeesTheLevelUpLight(const std::vector<uint32_t>& before, int width, int height);
  // Bloblet's Provoke, asked for at once: it starts on him (the trace), 200 ms on red shows around
  // him ("provoke"), and its tone is cued at frames 5 and 30.
  std::string SeesProvokeOnBloblet();
  // Guide Maren's spheres, asked for at once: launched as many as she was told, drawn blue round
  // her a second later, their builder built, and no effect id taken for invalid.
  std::string SeesMarensSpheres();
  // Bloblet's critical blow bursts flares around the own character; Guide Maren's sparkles rise.
  std::string SeesTheHitFlaresAndTheGuidesSparkles();
  std::string SeesTheGuardShield();
  // Guide Maren's rainbow, asked for at once: a second on, at least four of its seven band hues
  // show that the picture before the ask had not ("rainbow").
  std::string SeesTheRainbow();
  // Guide Maren's king's grace, asked for at once: a second on, four golden orbs light at least
  // three of the four quarters round her ("four-orbs").
  std::string SeesTheKingsGraceOrbs();
  // Guide Maren's light of a kind, asked for at once: the screen before the ask and lookMs after
  // its trace (kept as the picture), and her box as the log last traced it. A blind walk keeps the
  // picture only (looked false).
  struct GuideLightLook {
    bool looked = false;
    std::vector<uint32_t> before, shot;
    int width = 0, height = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  std::string LooksAtGuideLight(int32_t kind, const char* picture, int askMs, int lookMs, GuideLightLook& look);
  // Guide Maren blinking blue, asked for at once: within a second pixels turn blue that the picture
  // before the ask had not ("maren-blink").
  std::string SeesMarenBlinkBlue();
  // Guide Maren's water jet, asked for at once: a second on, blue water lies at her feet where the
  // picture before the ask had none ("water-jet").
  std::string SeesTheWaterJet();
  // Three cells walked east leave two footprints (launchers 326 and 327, each turned 0..359);
  // Guide Maren's heal clouds, asked for at once, start over her ("footprints", "heal-clouds").
  std::string LeavesFootprintsAndSeesMarensClouds();
  std::string SeesBackEmotion(const demoserver::ActorData& wanderer);
  // The map's effect-tool data made orange sparks over the pond beside the start (a picture).
  std::string SeesPondSparks();
  // The monster's star burst on itself: a bright ball and ring, gone about a second later.
  std::string SeesStarBurst();
  // The sender's whisper opens a whisper window (login_walk_whisper.cpp): kept as a picture, "hi"
  // typed and sent (the server gets it), the own echo and the sender's answer shown, then "/q"
  // closes it.
  std::string TalksInTheWhisperWindow(const demoserver::ActorData& sender);
  // Alt+M opens the emotion macros and Alt+L the emotion list, each kept as a picture; the same
  // keys close them again (login_walk_whisper.cpp).
  std::string OpensTheEmotionWindows();
  // The sender's whisper window, when it came, closed by "/q" typed into its line.
  std::string ClosesTheWhisperWindow(const demoserver::ActorData& sender);
  // A click on the line of the whisper window where it was traced last: it takes the keys.
  std::string ClickTheWhisperLine();
  // The first twenty seconds on the map from an empty settings folder (login_walk_arrival.cpp): no
  // two windows the client traced as shown cover each other, a click on the ground is answered by
  // a walk (0x035F at the server) within a second, and Enter, a line and Enter reach the server as
  // public chat (0x00F3); a picture of the first screen.
  std::string ArrivesCalmly();
  // The account id of the demo road's player, once it is on the map (0 before).
  uint32_t PlayerId() const { return m_playerId; }
  // The cell WalkOnTheMap walked the player to.
  std::pair<int, int> WalkedTo() const { return m_walkedTo; }
  // On the map: Alt+R opens the recording bar, its start button records for recordMs while the
  // world goes on, its stop button ends the recording in Replay/. Empty, or what did not come.
  std::string RecordOnTheMap(int recordMs);
  // After Close: the client again, started in replay mode; past the warning the chooser's file is
  // played (Enter), the replay opens on the demo map, Alt+P plays it and the recorded world comes
  // back (the second character comes into view). Empty, or what did not come.
  std::string PlayTheRecording();
  // The files the client traced as failed to load so far (each a red line in its chat), named by
  // where the walk was: on the login screens, or in the world (from the loading screen on). Empty
  // when every file came.
  std::string LoadFailures() const;
  // The client stays on the map with the connection open for a while: empty, or what went wrong.
  std::string StayOnTheMap(int stayMs);
  // The user closes the client: it leaves the map server and ends in order. Empty, or what went
  // wrong.
  std::string Close();
  // Ends a client that still runs, whatever state the walk is in.
  void Stop();
  // A client of its own, on a display of its own, logs into the demo's retiring account; its one
  // character is due for deletion: the delete button, yes, the key typed into the e-mail box and
  // Enter delete it at the server, and the selection comes back without it. The client is then
  // ended (login_walk_deletion.cpp). Empty, or what did not come.
  static std::string DeletesADueCharacter(const road::RoadCase& c, const DemoServerProcess& server,
                                          const std::string& program, const std::string& demoFolder,
                                          const std::string& demoSource, const std::string& pictures);
  // The escape menu's exit button: 0x018A goes out, the server's answer 0 ends the client with exit
  // code 0, and its chat layout file holds the demo's tabs (login_walk_escmenu.cpp).
  std::string LeavesByTheEscapeMenu();
  // After the client closed: its "savedata\MiniPartyInfo.lua" holds the character's line for
  // Wanderer's card at the slot the card was last traced in (login_walk_miniparty.cpp).
  std::string KeptWanderersCard(const std::string& character) const;
  // The device the client draws through ("gl", the default, or "null"), set before the walk. On the
  // null device the screen shows nothing: the walk then goes by the trace alone, a short pause in
  // place of each look at the screen.
  void SetDevice(std::string device) { m_device = std::move(device); }
  // The processor time the running client used so far, in milliseconds (negative when unknown).
  double ClientCpuMs() const { return m_child.CpuMs(); }
  // What the running client wrote to standard error so far (its trace among it).
  std::string ClientLog() const { return m_child.Stderr(); }

  // The settings store the walk's client writes.
  std::string SettingsFile() const { return m_dir.File("config/registry.json"); }
  // Monotonic milliseconds: the client started; it entered the game mode (by its trace); and the
  // processor time the client had used then.
  double startedMs = 0, inGameMs = 0, inGameCpuMs = 0;

 private:
  road::RoadOptions StartServer(const road::RoadCase& c, std::string& failed);
  bool StartClient(const std::string& accountFile, bool replay = false);
  std::string Agree();
  std::string DeleteTheDueCharacter(const road::RoadCase& c, const DemoServerProcess& server,
                                    const std::string& account, const std::string& key);
  std::string EnterTheGame();
  // Waits for a trace line of what the player carries that holds every part.
  bool WaitForCarried(const std::vector<std::string>& parts, int timeoutMs);
  // Keeps a picture of the screen as it is, ms after now.
  void KeepPictureAfter(const std::string& name, int ms);
  // Guide Maren's light of the kind at once: more yellow round her than before the ask, the
  // picture kept under the name, and no word of the builder not built.
  std::string SeesMarensYellowLight(int32_t kind, const std::string& picture, const std::string& builder);
  // A picture already taken, kept under the next number as NAME.png.
  void KeepShot(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels);
  // The screen ms after now, of the size of an earlier one, kept as NAME; false when none was had.
  bool KeepsShotAfter(const std::string& name, int ms, int width, int height, std::vector<uint32_t>& shot);
  std::string CheckPlayerDrawn();
  void WriteClientInfo(const road::RoadCase& c, uint16_t port);
  void WriteDemoClientInfo(uint16_t port, uint16_t webPort);
  void WriteSettings();
  bool RoadBroken() const { return m_server.Finished() && !m_server.Succeeded(); }
  bool Blind() const { return m_device == "null"; }
  // Waits for a line of the demo server's output (after where this walk's road began).
  bool WaitForDemoServer(const std::string& text);
  // Waits for a trace line holding the text, anywhere after the walk entered the world.
  bool WaitForWorldTrace(const std::string& text, int timeoutMs);
  // Asks the demo world's control to carry the line out at once ("step Bloblet attack": the
  // monster's routine up to its next attack; tools/demoserver/control.h), so that no step waits
  // for an actor's round. Empty, or what went wrong.
  std::string AskTheWorld(const std::string& line);
  // Asks, and waits for a trace holding the text that comes after the question.
  bool AskAndWaitForTrace(const std::string& ask, const std::string& text, int timeoutMs);
  // Asks (at most that many times) until the effect's start is traced; near-white light has then
  // come around its anchor that the picture before the ask did not hold (a picture is kept as NAME).
  std::string SeesBurstsOfLight(const std::string& ask, const std::string& started, int asks, const std::string& name);
  bool WaitForTrace(const std::string& line, int timeoutMs);
  // Waits for a trace line holding the text after the client's output stood at from.
  bool WaitForTraceAfter(const std::string& text, size_t from, int timeoutMs);
  // Types the line with Enter into the open chat row until the trace holding the text comes after
  // the first try (at most three tries, each waited on for the time): on a busy machine a line typed
  // straight after another may be lost, and a row that closed is opened again by the Enter of a try.
  bool TypeLineUntilTrace(const std::string& line, const std::string& text, size_t from, int timeoutMs);
  // The same until the demo server's output holds the text (after where this walk's road began).
  bool TypeLineUntilServer(const std::string& line, const std::string& text, int timeoutMs);
  bool TypeLineUntil(const std::string& line, const std::string& what, int timeoutMs,
                     const std::function<bool()>& came);
  // Clicks at (x, y) until the trace holding the text comes after from (at most three clicks, each
  // waited on for the time): under load a click can reach the client between two of its frames and
  // be lost. Only for a click whose second landing would not undo the first one's trace.
  bool ClickUntilTrace(int x, int y, const std::string& text, size_t from, int timeoutMs);
  bool WaitForWindow(int id);
  bool WaitForRequests(size_t count);
  // Waits for the screen to settle and keeps its picture; with a window named, checks that the
  // window's own region differs from the picture behind it (a window that draws nothing fails),
  // and on the warning that the rest of the screen is the warning's picture. Empty, or what is
  // wrong. On the character selection, the selected slot that holds a character is named: it runs
  // its selection loop and is left out of the stillness comparisons.
  std::string KeepScreen(const std::string& name, int windowId = 0, bool mayBeBlack = false, int animatedSlot = -1) {
    return KeepScreen(name, windowId, ScreenFocus{}, mayBeBlack, animatedSlot);
  }
  // The same, settled by what the focus watches.
  std::string KeepScreen(const std::string& name, int windowId, const ScreenFocus& focus, bool mayBeBlack = false,
                         int animatedSlot = -1);
  std::string CheckWindowDrawn(int windowId, const std::vector<uint32_t>& screen, int width, int height);
  // The second character's line and the monster's heal on the player: each traced and kept as a
  // picture, the line's balloon drawn where traced and the heal's green number above the player.
  // Empty, or what is wrong.
  std::string WatchChatAndSkill();
  std::string SeesHealRing(std::chrono::steady_clock::time_point healedAt);
  // A person talks to Guide Maren (login_walk_npc.cpp): a click on her traced box shows her page
  // with Next, Next her menu; the options are picked by their traced text (the pond's answer with
  // Close, then the colour asked for in the text window, "blue" typed, her answer with Close), each
  // window kept as a picture and checked drawn, each request checked by the server's log.
  std::string TalkToTheGuide();
  // The letter of the map entry (its header and the mail icon) and the quest the guide's talk gave
  // (login_walk_quest.cpp).
  std::string SeesTheQuestAndMail();
  // The mail icon opens the mailbox, the welcome mail's title the letter, whose raru is taken; both
  // are closed again (login_walk_mail.cpp).
  std::string ReadsTheWelcomeMail();
  // Alt+N opens the mini map (a picture), its memo button and a click by the pond leave a note
  // "pond" that the map's memo file keeps (a picture with its point); the mini map is closed again
  // (login_walk_minimap.cpp).
  std::string OpensTheMiniMap();
  // The server's rates of the map entry: the trace of the three rates and a picture of the notice
  // balloon that shows them (login_walk_rates.cpp).
  std::string SeesTheRates();
  // Alt+1 says the text the account's web document gave it (login_walk_websettings.cpp).
  std::string SaysTheWebSettingsText(const std::string& character);
  // The shop, storage and party notices of the map entry, each by its trace
  // (login_walk_shopnotices.cpp).
  std::string SeesTheShopNotices();
  // Clicks the actor at the middle of its traced box and waits for its first page.
  std::string ClickTheGuide(uint32_t id, const std::string& page);
  // The menu's option of that text, picked by the arrow keys from the first row and Enter.
  std::string PickOption(uint32_t id, const std::string& option);
  // Waits for the game window to open and for the screen to settle, keeps the picture and checks
  // that the window's traced region differs from the picture before it opened.
  std::string KeepGameWindow(const std::string& name, int windowId, const std::vector<uint32_t>& before);
  // The talk's picture, traced where the game placed it, drew there; kept as "npc-illustration".
  std::string KeepIllustration(const std::string& name, const std::vector<uint32_t>& before);
  // Guide Maren's "Buy potions" (login_walk_shop.cpp): her shop and the purchase list open, her
  // first good dragged onto the list, one taken (Enter), Buy pressed where traced: the server got
  // the request's bytes, the money and the stack bought into come back.
  std::string BuyFromTheGuide();
  // Alt+I opens the inventory: its first tab lists the potions with the one bought (a picture).
  std::string LookIntoTheInventory();
  std::string LookAtTheThirdInventoryTab(size_t from);
  // Guide Maren's "Storage" (login_walk_storage.cpp): the storage opens with her chest's list (a
  // picture); two potions dragged in from the inventory (Alt+I) are stored; its first category box
  // opens the consumables' window, a search opens the search window with the match, and Close asks
  // the server, whose answer closes the storage.
  std::string UseTheGuidesStorage();
  // Alt+I, the potions' cell dragged to the point, the amount typed and Enter: the server got the
  // move and the storage lists the stack; Alt+I closes the inventory again.
  std::string StoreTwoPotions(int toX, int toY);
  // Guide Maren's "Refine" (login_walk_refining.cpp): the refining window opens with her materials
  // for the unworn armour; the first is chosen, Refine pressed, the result line comes after the
  // animation (pictures before and after); Close ends it at the server.
  std::string RefineAtTheGuide();
  // Guide Maren's "Attendance" (login_walk_attendance.cpp): the attendance window opens with the
  // world file's days checked and the next one open (a picture); a click on it checks it at the
  // server, whose answer marks it done (a picture); OK closes the window.
  std::string CheckAttendanceAtTheGuide();
  // Guide Maren's "Dress room" (login_walk_dressroom.cpp): the preview opens (a picture), its right
  // arrow turns the character (a picture) and the close button closes it.
  std::string OpensTheDressRoom();
  // Guide Maren's "Mind my stall" (login_walk_stall.cpp): the server lists the player's stall as
  // open, the own-shop window opens with its time and a first sale (a picture), and its Close
  // button closes it.
  std::string MindsTheStall();
  // Guide Maren's "Token shop" (login_walk_parashop.cpp): the limited-stock goods and purchase list
  // open, the first row is bought, the server gets 0x0AAA for it and the result window lists it
  // (a picture); its OK ends the shop.
  std::string BuysAtTheTokenShop();
  // Guide Maren's barter market or box of luck (the demo control's kind), opened by the demo world
  // at once: its window opens.
  std::string OpensTheGuidesOption(const char* kind, int windowId);
  std::string TradesAtTheBarterMarket();
  // The item the server dropped near the player is clicked where the client traced its box: the
  // player walks there and takes it (0x0362 at the server), carries it at the next free index and
  // gains the level it gives, with its light (pictures of the item and of the level-up).
  std::string TakeTheDroppedItem();
  // The strip of the item taken and the level's button (login_walk_tips.cpp).
  std::string SeesTheItemNotice();
  // The leader's party invitation (login_walk_accept.cpp): its box opens and is kept as a picture,
  // OK is clicked, the server gets the yes and the party is listed with both members.
  std::string JoinWanderersParty(const demoserver::ActorData& leader);
  // The vendor standing on his cell: the pointer on him shows his name card (a picture), a double
  // click on his shop's sign looks into it (the server's log) and its stock arrives (the trace).
  std::string LookIntoWanderersShop(const demoserver::ActorData& vendor);
  // An invitation box still open (traced opened, never answered) is answered with Cancel, and the
  // server gets the no. Empty, or what went wrong.
  std::string RefuseOpenPartyInvitation();
  // The guide's status on the player with its timer, and the cooldown of the first bar slot.
  std::string WatchStatusAndCooldown();
  // Ctrl+` opens the world map with the demo field's box and the player's face on Demo Land, the
  // pointer on the field shows its preview, Ctrl+` closes it (login_walk_worldmap.cpp).
  std::string OpensTheWorldMap();
  // F2 uses the bar's book: its window opens at page 1 of 2 (a picture), the right arrow turns to
  // page 2, the close button closes it and the settings keep page 2 as its bookmark
  // (login_walk_book.cpp).
  std::string ReadsTheOldBook();

 public:
  // F1 uses the bar's first slot, the potion: the server gets its index and the account, two are
  // left, the heal it brings rings the player, and the bar stands drawn.
  std::string UseThePotionByKey();

 private:
  // The basic window stands at the top left in its full layout (login_walk_status.cpp).
  std::string SeesTheBasicWindow();
  // The button bar stands below the basic window; its status button opens and closes the status
  // window (login_walk_buttonbar.cpp).
  std::string SeesTheButtonBar();
  // The bar's battle-field button opens the entry queue window with the demo's one battlefield
  // shown; a second press closes it (login_walk_entryqueue.cpp).
  std::string OpensTheEntryQueue();
  // The bar's booking button opens the party booking search; Find lists the demo's three
  // recruitments and OK closes the window (login_walk_booking.cpp).
  std::string SearchesTheBookingBoard();
  // The launcher stands below the basic window with its icons; hovering the mail icon names its
  // hot key (login_walk_entryqueue.cpp).
  std::string SeesTheMenuIcons();
  // The chat window's options button opens the message-kind options; Esc closes them
  // (login_walk_chatwin.cpp).
  std::string OpensTheKindOptions();
  // Alt+G opens the guild window of the demo character's guild on its information tab, which asks
  // for its pages; Alt+G closes it (login_walk_guild.cpp).
  std::string OpensTheGuildWindow();
  // Alt+G again, then a click on the member label: the member tab lists the guild's members with
  // their heads, kept as a picture; the information tab is chosen again before Alt+G closes it
  // (login_walk_guildtabs.cpp).
  std::string SwitchesToTheGuildMembers();
  // The two online members' rows of the member tab at (left, top) show head pictures.
  std::string SeesTheGuildMembersHeads(int left, int top);
  // The information tab shows the demo guild's emblem in its box (login_walk_guildinfo.cpp).
  std::string SeesTheGuildEmblem();
  // Alt+G again, then a click on the skill label: the skill tab lists the guild's two skills, kept
  // as a picture; the information tab is chosen again before Alt+G closes it
  // (login_walk_guildskills.cpp).
  std::string SeesTheGuildSkills();
  // The guild skill tab's menu renames its first skill through the rename box (window 55), which
  // Enter closes (login_walk_skillrename.cpp).
  std::string RenamesAGuildSkill();
  std::string OpensTheCaptchaRegistration();
  // "/md" opens the macro reporter; in range mode a right click under the player lists Wanderer,
  // whose name shows his card and hides it again; the reporter closes by its close button. Then
  // the game settings' skin selector drops its list, and closing the settings closes both
  // (login_walk_reporter.cpp).
  std::string ReportsAMacroSuspect();
  std::string OpensTheSettingsLists();
  std::string OpensTheEscapeMenu();
  // The escape menu's graphics button opens the game settings, kept as a picture; their title bar's
  // close button closes them.
  std::string OpensTheGameSettings();
  // Types a line on the map and sees it come back as the player's own.
  std::string TalkOnTheMap();
  // "/!" typed into the open chat row goes to the server as an emotion, which shows over the player
  // and ends.
  std::string ShowsAnEmotion();
  // "/effect" typed into the open chat row hides the pond's sparks; typed again, they come back.
  std::string HidesThePondsSparks();
  // Alt+Y opens the command list, a click on "/bgm" turns the music off, Alt+Y closes the list
  // (login_walk_cmdlist.cpp).
  std::string OpensTheCommandList();
  // "storage log" typed into the open chat row brings the guild storage's log: its window opens
  // with the marked entry's row in red, kept as a picture, and its close button closes it
  // (login_walk_storagelog.cpp).
  std::string ReadsTheGuildStorageLog();
  // "found a guild" typed into the open chat row takes the player out of the demo guild; Alt+G opens
  // the guild guide, its create button the name dialog, and a typed name with Enter founds the
  // guild again, which closes both; guide and dialog are kept as pictures (login_walk_guildfound.cpp).
  std::string FoundsAGuild();
  // "store search" typed into the open chat row opens the store search; "Potion" and Enter find
  // Wanderer's stall, kept as a picture, and the close button closes the window
  // (login_walk_storesearch.cpp).
  std::string SearchesTheStores();
  // "roulette" typed into the open chat row opens the roulette's board; its start button spins it
  // down to a traced prize, kept as a picture, and the close button closes it
  // (login_walk_roulette.cpp).
  std::string SpinsTheRoulette();
  // Guide Maren's cash shop asked for at once: a potion added twice from tab 0 and bought, the
  // server given one kind of two; then the Styling Corner's shop; both kept as pictures
  // (login_walk_cashshop.cpp).
  std::string BuysAtTheCashShop();
  // Smith Bram's services, opened by the demo world's control (login_walk_services.cpp): the
  // repair and weapon-refine lists' first rows confirmed, each answered by the server; the make
  // list's first row made through the make window, the result window opened and closed.
  std::string UsesTheSmithsServices();
  // Clicks a service list's first row and its OK until the list traces the row's choice.
  std::string PicksTheFirstServiceRow(int windowId);
  // Alt+E, the equipment window's set button shows the swap panel; the worn knife dropped on it is
  // put in the set, the change button swaps the set in and greys (pictures); the panel is hidden
  // and the window closed again (login_walk_swapset.cpp).
  std::string SwapsTheEquipmentSet();
  // Clicks the set button of the equipment window at (x, y, w, h: its size without the panel)
  // until the panel traces the state.
  std::string ClicksTheEquipmentSetButton(int x, int y, int w, int h, const char* state);
  // The glass crown picked on the inventory's equipment tab (Alt+I) and described by a right click;
  // the description's preview button opens the preview with the crown tried on, the left arrow
  // turns it (pictures); both windows and the inventory close again (login_walk_preview.cpp).
  std::string TriesOnTheGlassCrown();
  // Smith Bram lends his companions through the demo world's control; Ctrl+R and the skill button
  // open the homunculus's skill list, Ctrl+T and its button the mercenary's, each with the world
  // file's skills (pictures); both are put away again (login_walk_companions.cpp).
  std::string SeesTheCompanionSkillLists();
  // The key (with Ctrl) opens the companion's information window, its skill button the list that
  // traces the rows (kept as the picture); the button and the key close them again.
  std::string OpensACompanionSkillList(char key, int infoId, int listId, const std::string& rows,
                                       const std::string& picture);
  // "camera" typed into the open chat row shows the camera values' red lines, kept as a picture; a
  // notch of the wheel changes them, and "camera" again hides them (login_walk_camera.cpp).
  std::string ShowsTheCameraValues();
  // "/navi demofield X/Y" typed for the cell three east of the player traces a path, lays arrows
  // east of him (a picture) and a click there walks him into the arrival; "/navi2" with a flag of 2
  // is refused (login_walk_navigation.cpp).
  std::string NavigatesToACell();
  // "/navi demo_house 10/10" typed on the chat line guides toward the field's warp to the house:
  // the route's first leg is under way with a path on the field, and the code's lines are shown;
  // the arrows are kept as a picture (login_walk_navihouse.cpp).
  std::string GuidesTowardTheHouse();
  // "/naviopen" opens the navigation window; a click into its search field, "demo_house" and Enter
  // list the house's group, a click on the row makes it the target and the guide button searches
  // its route; the window is kept as a picture; "maren" then lists the guide, whose row shows her
  // look in the preview, kept as a picture too (login_walk_naviwindow.cpp).
  std::string SearchesInTheNavigationWindow();
  // Inside that step: the payment window of the private airplane, over window 203 at that place.
  std::string FliesThePrivateAirplane(int naviX, int naviY);
  // "buying store setup" typed into the open chat row opens the store's set-up, which Escape
  // cancels; opened again, a good from its mirror, its price, amount, limit and title and OK open the
  // own buying store with a first purchase; its Close shows the purchase log, whose Close closes
  // it; each window is kept as a picture (login_walk_buyingstore.cpp).
  std::string KeepsABuyingStore();
  // Types "buying store setup" until the set-up and its mirror open; keeps the set-up as a picture.
  std::string OpensTheBuyingStoreSetUp(const std::string& picture);
  // Sets up one wanted good in the open set-up and opens the store by OK.
  std::string SetsUpAWantedGood();
  // Clicks a window's Close (61 from its right, 24 from its bottom) until it is traced closed.
  std::string ClosesByItsCloseButton(int id, const std::string& what);
  // The same for a window standing at (x, y) with that size.
  std::string ClosesByItsCloseButtonAt(int id, const std::string& what, int x, int y, int w, int h);
  // Opens the chat row again after a window with an edit took the keys and closed.
  std::string ReopensTheChatRow();
  // Enter until its trace says it opened the chat row (at most three presses); false if none did.
  bool OpenTheChatRow();
  // Ctrl+G opens the clan window of the demo clan with its emblem, kept as a picture; Ctrl+G again
  // closes it (login_walk_clan.cpp).
  std::string OpensTheClanWindow();
  // "memorial dungeon" typed makes the server reserve the demo's dungeon: the memorial window opens
  // at the left with its name and queue place, kept as a picture; "leave memorial" cancels it and
  // the window closes (login_walk_memorial.cpp).
  std::string QueuesForTheMemorialDungeon();
  // The pond's fountain plays its video with the sound set by the distance (its volume traced);
  // "/video fountain" plays it over the screen with its skip button; Esc asks and Enter confirms,
  // closing it (login_walk_media.cpp).
  std::string PlaysTheFountainVideo();
  // "collect" typed starts the collecting skill's targeting; a click on Bloblet opens the collection
  // machine (a picture), a click on it spins it, the server's win stops it (a picture) and it
  // closes itself (login_walk_collection.cpp).
  std::string SpinsTheCollectionMachine();
  // The walk's settings untick the tip of the day at start-up, which would stand over the middle
  // of the first map (login_walk_memorial.cpp).
  void UntickTipsAtStartup();
  // Alt+A opens the status window and its STR arrow raises the stat at the server; Alt+E opens the
  // equipment window, and a right click on the worn weapon opens its description.
  std::string OpensTheCharacterSheet();
  // Alt+S opens the skill tree, a click plans the basic skill's first level and Apply with Yes
  // raises it at the server (login_walk_skills.cpp).
  std::string OpensTheSkillTree();
  // Alt+Z opens the party list on its party tab with the second character's party; Alt+Z closes it
  // (login_walk_skills.cpp).
  std::string OpensThePartyList();
  // Alt+U opens the quest book with the guide's quest; its row asks for the detail and its lock box
  // asks the server to put it on hold; Alt+U closes the book (login_walk_quest.cpp).
  std::string OpensTheQuestBook();
  // Alt+H opens the achievement window on its overview; its general tab lists the demo's three,
  // the crate achievement's receive button takes its reward at the server, its pin shows the
  // tracker and takes it off again; Alt+H closes it (login_walk_achievement.cpp).
  std::string OpensTheAchievements();
  // Alt+Z, Wanderer's row dragged out of the party list makes his card at the left edge; Alt+Z
  // closes the list, the card stays (login_walk_miniparty.cpp).
  std::string DragsWanderersCard();
  // Wanderer's card dragged a row lower takes the next slot; F3's heal aimed by a click on it
  // reaches the server (0x0438) and comes back as shown (login_walk_miniparty.cpp).
  std::string MovesAndHealsWanderersCard();
  // Wanderer's card, where last traced, drew over the picture before it on the screen kept last.
  std::string CardDrawn(const std::vector<uint32_t>& before);
  // Three quarters of the screen or more are lit (a fade from black is not yet): the map is drawn.
  bool MapFillsTheScreen();
  bool PlayerFaceShown();
  std::string Context() const;

  std::string m_program;
  std::string m_demoFolder;
  std::string m_demoSource;
  XvfbDisplay m_xvfb;
  TempDir m_dir;
  ChildProcess m_child;
  ScriptedServer m_server;
  std::string m_pictures;
  std::vector<uint32_t> m_lastScreen;
  // The game screen on which the player's face was seen (empty before).
  std::vector<uint32_t> m_facePicture;
  // The pictures behind the windows, decoded once.
  std::map<std::string, std::vector<uint32_t>> m_behindPictures;
  int m_screenCount = 0;
  // The service type of the road walked (the warning's picture depends on it).
  int m_serviceType = 0;
  size_t m_traceFrom = 0;
  // Where the client's output stood when the new character was started (0 before).
  size_t m_worldFrom = 0;
  // The demo road's server, where its output stood when the road began, and the player's id.
  const DemoServerProcess* m_demoServer = nullptr;
  size_t m_demoFrom = 0;
  uint32_t m_playerId = 0;
  std::pair<int, int> m_walkedTo{-1, -1};
  std::string m_device = "gl";
};

// What a step of a walk by subject has at hand: the walk's client, its demo server (with the
// control), the road, the client's files, where its pictures go, its character and a second
// client once a step started one.
struct DemoWalkRun {
  LoginWalk& walk;
  const DemoServerProcess& server;
  const road::RoadCase& road;
  std::string program, demoFolder, demoSource;
  std::string pictures;
  std::string character;
  std::unique_ptr<LoginWalk> second;
};

// One step of a walk: its name in the output, and what it does (empty, or what went wrong).
struct DemoWalkStep {
  const char* name;
  std::string (*run)(DemoWalkRun& run);
};

// A walk of one subject: its test's name (LoginRoad, MapAndChat, ...), the character its road
// makes, and its steps in turn.
struct DemoSubjectWalk {
  const char* name;
  const char* character;
  std::vector<DemoWalkStep> steps;
};
// A walk shows in the tests' output by its name.
inline void PrintTo(const DemoSubjectWalk& walk, std::ostream* out) { *out << walk.name; }

}  // namespace kestest
