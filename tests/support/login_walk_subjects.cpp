// The demo's walks by subject: each walks the demo's road with a client, display and demo server
// of its own (tests/app/login_walk_e2e_test.cpp starts them side by side), then takes its steps in
// turn. A step is one line of its walk's list below; the order within a walk matters where a step
// says so (what it needs of an earlier step's state). No step waits for an actor's round: the walk
// asks the demo world's control for the actor's step (LoginWalk::AskTheWorld).
#include <cstdio>
#include <memory>

#include "demoserver/world.h"
#include "support/demo_world.h"
#include "support/login_walk.h"

namespace kestest {

namespace {

// The second client's account and character (another account, another character).
constexpr const char* kSecondAccount = "visitor";
constexpr const char* kSecondCharacter = "Nightjar";
// How long the client stays on the map with the connection open.
constexpr int kStayMs = 3000;
// How long the replay walk records after the second character came back.
constexpr int kRecordMs = 3000;

std::string StartsASecondClient(DemoWalkRun& run) {
  run.second = std::make_unique<LoginWalk>(run.program, run.demoFolder, run.demoSource);
  std::string why;
  if (!run.second->Prepare(why, run.pictures + "Second")) return "no display for the second client: " + why;
  return run.second->WalkTheDemoRoad(run.road, run.server, kSecondAccount, kSecondCharacter);
}

}  // namespace

const std::vector<DemoSubjectWalk>& LoginWalk::SubjectWalks() {
  using R = DemoWalkRun;
  static const std::vector<DemoSubjectWalk> walks = {
      {"LoginRoad",
       "Newcomer",
       {
           {"clears the first boxes", [](R& r) { return r.walk.ClearsTheFirstBoxes(false); }},
           {"carries what the server listed", [](R& r) { return r.walk.SeesWhatTheServerListed(); }},
           {"sees the rates", [](R& r) { return r.walk.SeesTheRates(); }},
           {"walks on the map", [](R& r) { return r.walk.WalkOnTheMap(); }},
           {"uses the potion by its key", [](R& r) { return r.walk.UseThePotionByKey(); }},
           // The steps below up to the second's leave need the second client this one starts.
           {"starts a second client", StartsASecondClient},
           {"sees the second", [](R& r) { return r.walk.SeesActor(r.second->PlayerId()); }},
           {"is seen where it walked to",
            [](R& r) {
              return r.second->SeesActor(r.walk.PlayerId(), r.walk.WalkedTo().first, r.walk.WalkedTo().second);
            }},
           {"opens the chat-ban list", [](R& r) { return r.walk.OpensTheChatBanList(r.second->PlayerId()); }},
           {"the second walks", [](R& r) { return r.second->WalkOnTheMap(); }},
           {"sees the second walk",
            [](R& r) {
              return r.walk.SeesActorWalk(r.second->PlayerId(), r.second->WalkedTo().first,
                                          r.second->WalkedTo().second);
            }},
           {"the second missed no file", [](R& r) { return r.second->LoadFailures(); }},
           {"the second closes", [](R& r) { return r.second->Close(); }},
           {"sees the second leave", [](R& r) { return r.walk.SeesActorLeave(r.second->PlayerId(), 2); }},
           {"deletes a due character",
            [](R& r) {
              return DeletesADueCharacter(r.road, r.server, r.program, r.demoFolder, r.demoSource,
                                          r.pictures + "Retiring");
            }},
           {"stays on the map", [](R& r) { return r.walk.StayOnTheMap(kStayMs); }},
           {"missed no file", [](R& r) { return r.walk.LoadFailures(); }},
           {"leaves by the escape menu", [](R& r) { return r.walk.LeavesByTheEscapeMenu(); }},
       }},
      {"MapAndChat",
       "Chatterbox",
       {
           // First, before any box is asked for: the first twenty seconds as a person meets them.
           {"arrives calmly", [](R& r) { return r.walk.ArrivesCalmly(); }},
           {"talks in the whisper window", [](R& r) { return r.walk.ClearsTheFirstBoxes(true); }},
           {"says the web settings' text", [](R& r) { return r.walk.SaysTheWebSettingsText(r.character); }},
           {"opens the kind options", [](R& r) { return r.walk.OpensTheKindOptions(); }},
           {"opens the emotion windows", [](R& r) { return r.walk.OpensTheEmotionWindows(); }},
           {"opens the world map", [](R& r) { return r.walk.OpensTheWorldMap(); }},
           {"opens the mini map", [](R& r) { return r.walk.OpensTheMiniMap(); }},
           // Leaves the chat row open for the two steps after it.
           {"talks on the map", [](R& r) { return r.walk.TalkOnTheMap(); }},
           {"shows an emotion", [](R& r) { return r.walk.ShowsAnEmotion(); }},
           {"hides the pond's sparks", [](R& r) { return r.walk.HidesThePondsSparks(); }},
           {"opens the command list", [](R& r) { return r.walk.OpensTheCommandList(); }},
           {"shows the camera values", [](R& r) { return r.walk.ShowsTheCameraValues(); }},
           {"navigates to a cell", [](R& r) { return r.walk.NavigatesToACell(); }},
           {"spins the roulette", [](R& r) { return r.walk.SpinsTheRoulette(); }},
           {"guides toward the house", [](R& r) { return r.walk.GuidesTowardTheHouse(); }},
           // Last before the files: the navigation window keeps the keys in its search field.
           {"searches in the navigation window", [](R& r) { return r.walk.SearchesInTheNavigationWindow(); }},
           {"missed no file", [](R& r) { return r.walk.LoadFailures(); }},
       }},
      {"ItemsAndShops",
       "Shopper",
       {
           {"clears the first boxes", [](R& r) { return r.walk.ClearsTheFirstBoxes(false); }},
           {"looks into Wanderer's shop", [](R& r) { return r.walk.LooksIntoWanderersShop(); }},
           // Guide Maren's services, each by a click on her where she was first drawn: before the
           // pick-up walks the player away.
           {"checks the attendance", [](R& r) { return r.walk.CheckAttendanceAtTheGuide(); }},
           {"opens the dress room", [](R& r) { return r.walk.OpensTheDressRoom(); }},
           {"minds the stall", [](R& r) { return r.walk.MindsTheStall(); }},
           {"trades at the barter market", [](R& r) { return r.walk.TradesAtTheBarterMarket(); }},
           {"reads the welcome mail", [](R& r) { return r.walk.ReadsTheWelcomeMail(); }},
           {"takes the dropped item", [](R& r) { return r.walk.TakeTheDroppedItem(); }},
           {"sees the item's notice", [](R& r) { return r.walk.SeesTheItemNotice(); }},
           {"keeps a buying store", [](R& r) { return r.walk.KeepsABuyingStore(); }},
           {"searches the stores", [](R& r) { return r.walk.SearchesTheStores(); }},
           {"buys at the cash shop", [](R& r) { return r.walk.BuysAtTheCashShop(); }},
           {"uses the smith's services", [](R& r) { return r.walk.UsesTheSmithsServices(); }},
           {"tries on the glass crown", [](R& r) { return r.walk.TriesOnTheGlassCrown(); }},
           {"missed no file", [](R& r) { return r.walk.LoadFailures(); }},
       }},
      // Items and shops, the second part: Guide Maren's talk and what comes of it.
      {"GuideMaren",
       "Customer",
       {
           {"clears the first boxes", [](R& r) { return r.walk.ClearsTheFirstBoxes(false); }},
           // The quest, the mail's line and the inventory's look below need her talk.
           {"talks to the guide", [](R& r) { return r.walk.TalkToTheGuide(); }},
           {"sees the quest and the mail", [](R& r) { return r.walk.SeesTheQuestAndMail(); }},
           {"sees the shop notices", [](R& r) { return r.walk.SeesTheShopNotices(); }},
           {"buys from the guide", [](R& r) { return r.walk.BuyFromTheGuide(); }},
           // A new stack: after the item windows' steps of the first part, which count the indexes.
           {"buys at the token shop", [](R& r) { return r.walk.BuysAtTheTokenShop(); }},
           {"uses the guide's storage", [](R& r) { return r.walk.UseTheGuidesStorage(); }},
           // Finds the inventory where the storage step above left it.
           {"refines at the guide", [](R& r) { return r.walk.RefineAtTheGuide(); }},
           {"opens the quest book", [](R& r) { return r.walk.OpensTheQuestBook(); }},
           // Last, as the inventory stays open over the field; it lists the potion bought above.
           {"looks into the inventory", [](R& r) { return r.walk.LookIntoTheInventory(); }},
           {"missed no file", [](R& r) { return r.walk.LoadFailures(); }},
       }},
      {"Windows",
       "Browser",
       {
           {"clears the first boxes", [](R& r) { return r.walk.ClearsTheFirstBoxes(false); }},
           {"sees the basic window", [](R& r) { return r.walk.SeesTheBasicWindow(); }},
           {"sees the button bar", [](R& r) { return r.walk.SeesTheButtonBar(); }},
           {"opens the entry queue", [](R& r) { return r.walk.OpensTheEntryQueue(); }},
           {"searches the booking board", [](R& r) { return r.walk.SearchesTheBookingBoard(); }},
           {"sees the menu icons", [](R& r) { return r.walk.SeesTheMenuIcons(); }},
           {"reads the old book", [](R& r) { return r.walk.ReadsTheOldBook(); }},
           {"opens the captcha registration", [](R& r) { return r.walk.OpensTheCaptchaRegistration(); }},
           {"opens the escape menu", [](R& r) { return r.walk.OpensTheEscapeMenu(); }},
           {"opens the character sheet", [](R& r) { return r.walk.OpensTheCharacterSheet(); }},
           {"swaps the equipment set", [](R& r) { return r.walk.SwapsTheEquipmentSet(); }},
           {"sees the companion skill lists", [](R& r) { return r.walk.SeesTheCompanionSkillLists(); }},
           {"opens the skill tree", [](R& r) { return r.walk.OpensTheSkillTree(); }},
           {"opens the achievements", [](R& r) { return r.walk.OpensTheAchievements(); }},
           {"reports a macro suspect", [](R& r) { return r.walk.ReportsAMacroSuspect(); }},
           {"queues for the memorial dungeon", [](R& r) { return r.walk.QueuesForTheMemorialDungeon(); }},
           {"plays the fountain's video", [](R& r) { return r.walk.PlaysTheFountainVideo(); }},
           {"missed no file", [](R& r) { return r.walk.LoadFailures(); }},
       }},
      {"Social",
       "Socialite",
       {
           // Joins Wanderer's party: the party list and his card below need it.
           {"clears the first boxes", [](R& r) { return r.walk.ClearsTheFirstBoxes(false); }},
           {"opens the party list", [](R& r) { return r.walk.OpensThePartyList(); }},
           {"opens the guild window", [](R& r) { return r.walk.OpensTheGuildWindow(); }},
           {"switches to the guild's members", [](R& r) { return r.walk.SwitchesToTheGuildMembers(); }},
           {"sees the guild's skills", [](R& r) { return r.walk.SeesTheGuildSkills(); }},
           {"opens the clan window", [](R& r) { return r.walk.OpensTheClanWindow(); }},
           {"reads the guild storage's log", [](R& r) { return r.walk.ReadsTheGuildStorageLog(); }},
           // After the guild's and the clan's windows: it takes the player out of the demo guild.
           {"founds a guild", [](R& r) { return r.walk.FoundsAGuild(); }},
           {"drags Wanderer's card", [](R& r) { return r.walk.DragsWanderersCard(); }},
           {"moves and heals Wanderer's card", [](R& r) { return r.walk.MovesAndHealsWanderersCard(); }},
           {"renames a guild skill", [](R& r) { return r.walk.RenamesAGuildSkill(); }},
           {"missed no file", [](R& r) { return r.walk.LoadFailures(); }},
           {"leaves by the escape menu", [](R& r) { return r.walk.LeavesByTheEscapeMenu(); }},
           // The card made above was saved for the character's next login.
           {"kept Wanderer's card", [](R& r) { return r.walk.KeptWanderersCard(r.character); }},
       }},
      {"Effects",
       "Onlooker",
       {
           {"clears the first boxes", [](R& r) { return r.walk.ClearsTheFirstBoxes(false); }},
           // First after the boxes: his once step is still to come on the new server.
           {"sees Wanderer turn into a shadow", [](R& r) { return r.walk.SeesWandererTurnIntoAShadow(); }},
           {"sees the map's own effects", [](R& r) { return r.walk.SeesTheMapsOwnEffects(); }},
           {"sees the monster's attack and casts", [](R& r) { return r.walk.SeesTheMonstersAttackAndCasts(); }},
           {"sees Wanderer leave and come back", [](R& r) { return r.walk.SeesTheWandererLeaveAndComeBack(); }},
           // Wanderer's potion comes with his first step back home: after the step above.
           {"sees the whirlwind and the potion's glow",
            [](R& r) { return r.walk.SeesTheWhirlwindWhileThePotionGlows(); }},
           {"sees the line and the heal", [](R& r) { return r.walk.WatchChatAndSkill(); }},
           {"sees the star burst", [](R& r) { return r.walk.SeesStarBurst(); }},
           {"sees the level-up's animation", [](R& r) { return r.walk.SeesLevelUpStr(); }},
           // After the level-up above, which asks for her first effect step.
           {"watches the status and the cooldown", [](R& r) { return r.walk.WatchStatusAndCooldown(); }},
           // The collecting skill aimed at the monster watched above.
           {"spins the collection machine", [](R& r) { return r.walk.SpinsTheCollectionMachine(); }},
           {"sees the light pillar rise over the guide", [](R& r) { return r.walk.SeesTheLightPillar(); }},
           {"sees the casting circle", [](R& r) { return r.walk.SeesTheCastingCircle(); }},
           {"sees the yellow ring bursts", [](R& r) { return r.walk.SeesTheYellowRingBursts(); }},
           {"sees the yellow column", [](R& r) { return r.walk.SeesTheYellowColumn(); }},
           {"sees Provoke on Bloblet", [](R& r) { return r.walk.SeesProvokeOnBloblet(); }},
           {"sees Maren's spheres", [](R& r) { return r.walk.SeesMarensSpheres(); }},
           {"sees the hit flares and the guide's sparkles",
            [](R& r) { return r.walk.SeesTheHitFlaresAndTheGuidesSparkles(); }},
           {"sees the guarding shield", [](R& r) { return r.walk.SeesTheGuardShield(); }},
           {"sees the rainbow over the guide", [](R& r) { return r.walk.SeesTheRainbow(); }},
           {"sees the king's grace orbs", [](R& r) { return r.walk.SeesTheKingsGraceOrbs(); }},
           {"leaves footprints and sees the heal clouds",
            [](R& r) { return r.walk.LeavesFootprintsAndSeesMarensClouds(); }},
           // The blink leaves the guide in its blue: no later look at her body.
           {"sees Maren blink blue", [](R& r) { return r.walk.SeesMarenBlinkBlue(); }},
           // The jet stays while the guide does: the last look near her feet.
           {"sees the water jet at the guide's feet", [](R& r) { return r.walk.SeesTheWaterJet(); }},
           {"missed no file", [](R& r) { return r.walk.LoadFailures(); }},
       }},
      {"Replay",
       "Recorder",
       {
           {"clears the first boxes", [](R& r) { return r.walk.ClearsTheFirstBoxes(false); }},
           {"records on the map", [](R& r) { return r.walk.RecordOnTheMap(kRecordMs); }},
           {"closes", [](R& r) { return r.walk.Close(); }},
           {"plays the recording back", [](R& r) { return r.walk.PlayTheRecording(); }},
           {"missed no file", [](R& r) { return r.walk.LoadFailures(); }},
       }},
  };
  return walks;
}

}  // namespace kestest
