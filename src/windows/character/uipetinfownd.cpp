#include "windows/character/uipetinfownd.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "context/companionstate.h"
#include "context/itemliststate.h"
#include "context/petoperations.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/petevolutionmgr.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/uibutton.h"
#include "ui/recordedcommand.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/companionwndparts.h"
#include "windows/content/uinormalmb.h"

namespace {

constexpr int kMsgPetTitle = 584;
constexpr int kMsgNameLabel = 407;
constexpr int kMsgLevelLabel = 408;
constexpr int kMsgAccessory = 597;
constexpr int kMsgAccessoryOn = 598;
constexpr int kMsgAccessoryOff = 600;
constexpr int kMsgPetNameTooLong = 682;
constexpr int kMsgPetRenameQuestion = 2931;
constexpr int kMsgMailComposeOpen = 2985;
constexpr int kMsgNotCloseEnough = 2576;
constexpr int kMsgPetFeedRefused = 3550;
constexpr int kMsgEvolveTo = 2568;
constexpr int kMsgAutoFeeding = 2577;
constexpr int kMsgUnknown = 676;
// The intimacy above which a pet may evolve.
constexpr int32_t kEvolveIntimacy = 900;

struct CommandEntry {
  int message;
  int32_t command;
};
constexpr CommandEntry kFixedCommands[] = {{592, UIPetInfoWnd::kCmdFeed},
                                           {593, UIPetInfoWnd::kCmdPerform},
                                           {595, UIPetInfoWnd::kCmdRemoveAccessory},
                                           {594, UIPetInfoWnd::kCmdBackToEgg}};

// The pet actions of the plain commands.
struct PetAction {
  int32_t command;
  intptr_t action;
};
constexpr PetAction kPetActions[] = {
    {UIPetInfoWnd::kCmdPerform, 2}, {UIPetInfoWnd::kCmdRemoveAccessory, 4}, {UIPetInfoWnd::kCmdBackToEgg, 3}};

struct FullnessWord {
  int32_t high;
  int message;
};
constexpr FullnessWord kFullnessWords[] = {{10, 667}, {25, 668}, {75, 669}, {90, 670}, {100, 671}};

bool IsDisplayJobOfFirstBand(int32_t job) { return job >= 4050 && job <= 4052; }
bool HasPicture(int32_t job) { return (job >= 1001 && job <= 3998) || (job >= 20021 && job <= 31999); }

UIWindow* OpenWithPet(UIWindows& mgr, int id) { return companion::OpenWhileKnown(mgr, id, &CompanionState::m_petId); }

using companion::Context;

}  // namespace

REGISTER_WINDOW(UIPetInfoWnd::kWindowId, UIPetInfoWnd);
WINDOW_OPEN_RULE(UIPetInfoWnd::kWindowId, OpenWithPet);

UIPetInfoWnd::UIPetInfoWnd() : UICompanionInfoWnd(kDefaultHeight) {}

UIPetInfoWnd::~UIPetInfoWnd() { companion::ForgetFeedBox(m_feedBox); }

UIPetInfoWnd::IntimacyBand UIPetInfoWnd::IntimacyBandOf(int32_t v, int32_t displayJob) {
  if (v < 0 || v > 1000) return {kMsgUnknown, 0, 0};
  if (v <= 100) {
    if (!IsDisplayJobOfFirstBand(displayJob)) return {672, 0, 100};
    if (v <= 20) return {1022, 0, 100};
    if (v <= 40) return {1021, 20, 40};
    return {672, 40, 100};
  }
  if (v <= 250) return {673, 100, 250};
  if (v <= 750) return {669, 250, 750};
  if (v <= 900) return {674, 750, 900};
  return {675, 900, 1000};
}

uint32_t UIPetInfoWnd::IntimacyPercent(int32_t intimacy, const IntimacyBand& band) {
  // An intimacy outside every band has a band of no width: the bar stays empty.
  if (band.high <= band.low) return 0;
  const float part = static_cast<float>(intimacy - band.low) / static_cast<float>(band.high - band.low);
  return static_cast<uint32_t>(part * 100.0f);
}

int UIPetInfoWnd::FullnessMessage(int32_t fullness) {
  if (fullness < 0) return kMsgUnknown;
  for (const FullnessWord& word : kFullnessWords) {
    if (fullness <= word.high) return word.message;
  }
  return kMsgUnknown;
}

void UIPetInfoWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  const PetBlock& pet = Context().m_pet;
  std::string& name = Context().m_petName;
  name = companion::NameOrJobName(name, pet.job);
  m_nameBox = companion::AddNameBox(*this, 24, name);
  const std::string folder = kUIFolder;
  m_renameButton = wndparts::AddButton(this, new UIBitmapButton(), kCmdRename, 230, 21, folder + "btn_rewrite.bmp",
                                       folder + "btn_rewrite_a.bmp", folder + "btn_rewrite_b.bmp");
  m_commandArea = new UINoneVisibleButton();
  m_commandArea->Create(120, 18);
  m_commandArea->Move(150, 44);
  m_commandArea->SetId(kCmdCommands);
  AddChild(m_commandArea);
  const std::string box = folder + "basic_interface\\";
  auto* command = wndparts::AddButton(this, new UIBitmapButton(), kCmdCommands, 0, 44, box + "txtbox_btn_a.bmp",
                                      box + "txtbox_btn_b.bmp", box + "txtbox_btn_c.bmp");
  command->Move(270 - command->GetWidth(), 44);
  command->SetToolTip("Pet Command");
  m_intimacyWord = GetMsgString(kMsgUnknown);
  m_intimacyBar = new UIPetInfoBarGraph();
  m_intimacyBar->Create(120, 9);
  m_intimacyBar->Move(145, 105);
  AddChild(m_intimacyBar);
  UpdateIntimacy();
  m_enterCommandId = kCloseButtonId;
}

void UIPetInfoWnd::UpdateIntimacy() {
  const int32_t intimacy = Context().m_pet.intimacy;
  const IntimacyBand band = IntimacyBandOf(intimacy, ContextPlayer()->GetPlayerDisplayJob());
  if (m_intimacyBar) m_intimacyBar->SetPercent(IntimacyPercent(intimacy, band));
  const std::string word = GetMsgString(band.message);
  if (word == m_intimacyWord) return;
  m_intimacyWord = word;
  Invalidate();
}

void UIPetInfoWnd::OnDraw() {
  ClearDC(ColorChipRef(2, 2));
  DrawBackground(DrawTitleBar(false, "", 0), 0, nullptr);
  DrawBoxBottomCorners();
  const PetBlock& pet = Context().m_pet;
  const std::string& name = Context().m_petName;
  if (pet.nameFlag != 0) {
    TextOut(135, 24, name.c_str(), 0, 0, 12, 0x00FF00, 0);
    TextOut(136, 24, name.c_str(), 0, 0, 12, 0x1E1E1E, 0);
  }
  TextOut(5, 2, GetMsgString(kMsgPetTitle), 0, 0, 12, 0, 0);
  TextOut(100, 24, GetMsgString(kMsgNameLabel), 0, 0, 12, 0, 0);
  TextOut(100, 44, GetMsgString(kMsgLevelLabel), 0, 0, 12, 0, 0);
  TextOut(100, 69, GetMsgString(companion::kMsgFullnessLabel), 0, 0, 12, 0, 0);
  TextOut(100, 89, GetMsgString(companion::kMsgIntimacyLabel), 0, 0, 12, 0, 0);
  TextOut(135, 44, std::to_string(pet.level).c_str(), 0, 0, 12, 0, 0);
  TextOut(145, 69, GetMsgString(FullnessMessage(pet.fullness)), 0, 0, 12, 0, 0);
  TextOut(145, 89, m_intimacyWord.c_str(), 0, 0, 12, 0, 0);
  if (HasPicture(pet.job)) DrawPetDetails();
}

void UIPetInfoWnd::DrawPetDetails() {
  const PetBlock& pet = Context().m_pet;
  std::string picture;
  ContextGetPetIllustName(pet.job, pet.accessory != 0, picture);
  if (CBitmapRes* bitmap = LoadControlBitmap(picture)) DrawBitmap(5, 21, bitmap, false);
  FillRect(160, 44, 110, 18, 0xFAE6E6);
  const char* command = "< Command >";
  TextOut(206 - GetTextWidth(command, 0, 0, 12, 0) / 2, 48, command, 0, 0, 12, 0, 0);
  TextOut(100, 119, GetMsgString(kMsgAccessory), 0, 0, 12, 0, 0);
  TextOut(100, 139, GetMsgString(pet.accessory != 0 ? kMsgAccessoryOn : kMsgAccessoryOff), 0, 0, 12, 0, 0);
}

int64_t UIPetInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  // While the feed question is open only its answer counts.
  if (m_feedBox && sender != m_feedBox) return 0;
  if (TakeCommonMessage(sender, message, a1)) return 0;
  switch (message) {
    case kWndMsgEntryPicked: OnCommand(static_cast<int32_t>(a1), a2); return 0;
    case kWndMsgCommand: break;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  if (a1 == kCmdRename || a1 == kCloseButtonId) RecordCommandValues(*this, a1, a2, a3, a4);
  switch (a1) {
    case kCmdRename: Rename(); break;
    case kCloseButtonId: InstanceUIWindows()->CloseWindowById(kWindowId); break;
    case kCmdCommands: OpenCommandList(); break;
    case kCmdFeedAnswer: OnFeedAnswer(a2); break;
    default: break;
  }
  return 0;
}

void UIPetInfoWnd::Rename() {
  if (companion::Rename(*m_nameBox, Context().m_petName, kMsgPetNameTooLong, kMsgPetRenameQuestion, kReqPetRename))
    Invalidate();
}

int32_t UIPetInfoWnd::EggItemNumber() const {
  CItemRecord egg;
  ContextItemLists()->GetInventoryItem(egg, Context().m_pet.eggIndex);
  return egg.GetItemNumber();
}

void UIPetInfoWnd::OpenCommandList() {
  UIWindows* manager = InstanceUIWindows();
  UIWindow* list = manager->CreateWindowById(kWindowIdComboBoxId);
  if (!list) return;
  for (const CommandEntry& entry : kFixedCommands)
    list->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(GetMsgString(entry.message)), entry.command,
                        0, 0);
  const int32_t egg = EggItemNumber();
  CPetEvolutionMgr* evolution = InstanceCPetEvolutionMgr();
  int rows = static_cast<int>(std::size(kFixedCommands));
  if (evolution) {
    const auto [found, targets] = evolution->GetEvolutionTargets(egg);
    for (size_t i = 0; found && i < targets.size(); ++i) {
      const int32_t job = ContextGetPetJTIDByPetEggITID(targets[i]);
      std::optional<std::string> name = ContextGetPetString(job);
      if (!name || name->empty()) name = companion::NameOrJobName("", job);
      const std::string text = FormatMessageText(GetMsgString(kMsgEvolveTo), {*name});
      list->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(text.c_str()), kCmdEvolve, targets[i], 0);
      ++rows;
    }
    if (evolution->IsAutoFeedingPet(egg)) {
      list->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(GetMsgString(kMsgAutoFeeding)),
                          kCmdAutoFeeding, 0, 0);
      ++rows;
    }
  }
  list->HandleMessage(this, kWndMsgSelectRow, 0, 0, 0, 0);
  list->Resize(110, kCommandRowHeight * rows);
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  list->Move(x + 160, y + 44);
}

void UIPetInfoWnd::OnCommand(int32_t command, intptr_t value) {
  UIWindows* manager = InstanceUIWindows();
  for (const PetAction& action : kPetActions) {
    if (action.command != command) continue;
    companion::SendToMode(kReqPetCommand, action.action);
    manager->CloseWindowById(kWindowIdComboBoxId);
    return;
  }
  if (command == kCmdFeed) {
    if (manager->FindWindowById(kWindowIdMailCompose)) companion::RedChatLine(kMsgMailComposeOpen);
    else OpenFeedBox();
  } else if (command == kCmdEvolve) {
    if (Context().m_pet.intimacy > kEvolveIntimacy) {
      manager->CloseWindowById(kWindowIdComboBoxId);
      if (UIWindow* evolution = manager->CreateWindowById(kWindowIdPetEvolution))
        evolution->HandleMessage(this, kMsgEvolutionEggs, EggItemNumber(), value, 0, 0);
      HandleMessage(this, kWndMsgCommand, kCloseButtonId, 0, 0, 0);
      return;
    }
    companion::RedChatLine(kMsgNotCloseEnough);
  } else if (command == kCmdAutoFeeding) {
    ContextSendConfigPacket(Context().m_pet.autoFeeding == 1 ? 0 : 1);
  }
  manager->CloseWindowById(kWindowIdComboBoxId);
}

void UIPetInfoWnd::OpenFeedBox() {
  if (!m_feedBox) m_feedBox = companion::OpenFeedBox(kWindowId);
}

void UIPetInfoWnd::OnFeedAnswer(intptr_t button) {
  companion::AnswerFeed(button, kMsgPetFeedRefused, kReqPetCommand);
  // The box goes by itself.
  m_feedBox = nullptr;
}
