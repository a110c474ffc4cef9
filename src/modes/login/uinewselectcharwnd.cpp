#include "modes/login/uinewselectcharwnd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "context/appearancequeries.h"
#include "context/jobrulesset.h"
#include "context/loginrecords.h"
#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "context/startuptables.h"
#include "core/config/clientinfodefaults.h"
#include "core/schedule/timestamp.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "modes/login/selectcharrequests.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/controls/slotrecords.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/controls/uistatictext.h"
#include "ui/funcdrawwndchar.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// "유저인터페이스\select_character_ver3\", the pictures of the selection screen.
#define KES_SELECT_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\select_character_ver3\\"

// The selection stands on a backdrop of this picture, laid five times over, and takes its size and
// place; without the picture both take the size of the selection screen's layout.
constexpr const char* kSelectCharBackdrop = KES_SELECT_FOLDER "bg_back1.tga";
constexpr int32_t kSelectCharBackdropCopies = 5;
constexpr int kSelectCharLayoutWidth = 1024;
constexpr int kSelectCharLayoutHeight = 768;

void StandSelectOnBackdrop(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  int width = kSelectCharLayoutWidth;
  int height = kSelectCharLayoutHeight;
  CResourceCache* cache = InstanceCResourceCache();
  if (auto* picture = cache ? dynamic_cast<CBitmapRes*>(cache->GetRes(kSelectCharBackdrop)) : nullptr) {
    width = picture->GetWidth();
    height = picture->GetHeight();
  }
  const int x = (mgr.ScreenWidth() - width) / 2;
  const int y = (mgr.ScreenHeight() - height) / 2;
  auto* backdrop = new UIRPImageWnd(kSelectCharBackdrop, kSelectCharBackdropCopies);
  backdrop->Create(width, height);
  backdrop->Move(x, y);
  mgr.AddWindow(backdrop);
  layout = WindowLayout{width, height, x, y, true};
}

}  // namespace

REGISTER_WINDOW(kWindowIdNewSelectChar, UINewSelectCharWnd);
WINDOW_MADE(kWindowIdNewSelectChar, StandSelectOnBackdrop);

namespace {

constexpr const char* kRegistryValueCurSlot = "CURSLOT";

// Message-table texts.
constexpr int kMsgBlockedCharacter = 823;  // the date until which the character is blocked
constexpr int kMsgQuitQuestion = 17;
constexpr int kMsgDeleteQuestion = 19;
constexpr int kMsgMoveQuestion = 2016;
constexpr int kMsgJobDoesNotFitSex = 2420;
constexpr int kMsgReserveDeletion = 3339;
constexpr int kMsgCancelDeletion = 3340;
constexpr int kMsgGameStart = 3341;
constexpr int kMsgDelete = 3342;
constexpr int kMsgCharacterList = 3343;
constexpr int kMsgBackToLoginQuestion = 3432;
// The second value of message 2420.
constexpr int kJobSexErrorCode = 40001;

// Window messages of the slot buttons and the rename window.
constexpr int kMsgSlotLook = 414;
constexpr int kMsgRenameRecord = kWndMsgSetUp;

// Layout.
constexpr int kSlotStepX = 157;
constexpr int kSlotStepY = 195;
constexpr int kSlotLeft = 10;
constexpr int kSlotTop = 21;
constexpr int kPreviewOffsetX = 90;
constexpr int kPreviewOffsetY = 158;
constexpr int kNameOffsetX = 88;
constexpr int kNameCharacterY = 189;
constexpr int kNameWidth = 100;
constexpr int kNameHeight = 20;
constexpr int kInfoX = 868;
constexpr int kInfoTop = 133;
constexpr int kInfoStep = 17;
constexpr int kInfoMapY = 116;
constexpr int kInfoWidth = 107;
constexpr int kInfoHeight = 15;
constexpr int kInfoFontHeight = 11;
constexpr int kLabelCentreX = 896;
constexpr int kListLabelY = 538;
constexpr int kPageTextY = 564;
constexpr int kLabelStepX = 163;
constexpr int kPremiumX = 136;
constexpr int kPremiumY = 50;
constexpr int kServiceX = 142;
constexpr int kServiceY = 63;
constexpr int kLabelFontHeight = 15;
constexpr uint32_t kLabelColour = 255;
constexpr uint32_t kNameColourR = 55, kNameColourG = 65, kNameColourB = 119;

constexpr const char* kPremiumLabel = "Premium ";
constexpr const char* kBillingLabel = "Billing ";
constexpr const char* kServiceLabel = "Service";

std::string SelectPicture(const char* name) { return std::string(KES_SELECT_FOLDER) + name; }

// A button of up to four state pictures of the selection folder, sized to them and placed.
template <class Button>
Button* AddPictureButton(UIWindow* parent, int32_t id, int x, int y, std::initializer_list<const char*> states) {
  auto* button = new Button();
  int state = 0;
  for (const char* name : states) {
    if (name) button->SetBitmapName(SelectPicture(name).c_str(), state);
    ++state;
  }
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->Move(x, y);
  button->SetId(id);
  parent->AddChild(button);
  return button;
}

void SetCaptionText(UIBmpTextButton* button, int messageId) {
  button->m_bmpCaption = GetMsgString(messageId);
  button->SetCaption(button->m_bmpCaption.c_str());
}

uint8_t SexOf(const CharacterRecord& record) {
  return record.sex == loginrec::kAccountSex ? ContextLogin()->accountSex : record.sex;
}

CMode* Mode() { return CModeRunner::CurrentMode(); }

void ModeMessage(int message, intptr_t a1 = 0) {
  if (CMode* mode = Mode()) mode->HandleMessage(message, a1, 0, 0, 0);
}

}  // namespace

void UINewSelectCharWnd::SlotPlace(int index, int& x, int& y) {
  x = (index % 5) * kSlotStepX + kSlotLeft;
  y = (index / 5) * kSlotStepY + kSlotTop;
}

UINewSelectCharWnd::UINewSelectCharWnd() { m_id = kWindowIdNewSelectChar; }

UINewSelectCharWnd::~UINewSelectCharWnd() = default;

bool UINewSelectCharWnd::IsSlotEmpty(int32_t slot) const {
  return slot < 0 || static_cast<size_t>(slot) >= m_empty.size() || m_empty[static_cast<size_t>(slot)] != 0;
}

const UINewSelectCharWnd::SlotPreview* UINewSelectCharWnd::PreviewOf(int32_t slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= m_previews.size()) return nullptr;
  return &m_previews[static_cast<size_t>(slot)];
}

CharacterRecord* UINewSelectCharWnd::RecordOfSelected() const {
  const int32_t slot = m_paging.Selected();
  return slot < m_paging.slotCount ? AskRecordOfSlot(slot) : nullptr;
}

// The page's slot buttons, at their places, the selected one marked.
void UINewSelectCharWnd::CreateSlotButtons() {
  for (int j = 0; j < kSlotsPerPage; ++j) {
    auto* slot = new UISlotBmpButton(j);
    slot->SetBitmapName(SelectPicture("img_slot2_normal.bmp").c_str(), UIButton::kStateNormal);
    slot->SetBitmapName(SelectPicture("img_slot2_over.bmp").c_str(), UIButton::kStateHover);
    slot->SetBitmapName(SelectPicture("img_slot2_press.bmp").c_str(), UIButton::kStatePressed);
    slot->SetBitmapName(SelectPicture("img_slot_lock.bmp").c_str(), UIButton::kLookDisabled);
    slot->Create(UISlotBmpButton::kWidth, UISlotBmpButton::kHeight);
    int x = 0, y = 0;
    SlotPlace(j, x, y);
    slot->Move(x, y);
    slot->SetId(kIdSlot);
    AddChild(slot);
    slot->SetCharacter(m_paging.page * kSlotsPerPage + j);
    slot->HandleMessage(this, kWndMsgStateChanged, j == m_paging.index ? 1 : 0, 0, 0, 0);
    m_slots[static_cast<size_t>(j)] = slot;
  }
}

void UINewSelectCharWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  LoginContextValues* context = ContextLogin();
  LoginContextValues& login = (*context);
  m_createdTime = timeGetTime();
  m_paging = SelectCharPaging::Make(login.normalSlots, login.premiumSlots, login.billingSlots, AskHighestUsedSlot());
  m_empty.assign(static_cast<size_t>(m_paging.slotCount), 1);
  m_previews.assign(static_cast<size_t>(m_paging.slotCount), SlotPreview{});

  // 1. The remembered slot.
  DWORD remembered = 0;
  if (plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, clientdefaults::kClientRegistryKey,
                                                kRegistryValueCurSlot, remembered)) {
    m_paging.Restore(remembered);
  }
  WriteSelectedSlot();

  // 2. The slot buttons of the page.
  CreateSlotButtons();

  // 3. The panel, the buttons, the labels and the information texts.
  auto* info = new UIStaticBitmap();
  info->SetBitmap(SelectPicture("img_info.bmp").c_str());
  info->Create(info->GetWidth(), info->GetHeight());
  info->Move(809, 26);
  AddChild(info);
  UIBitmapButton* close = AddPictureButton<UIBitmapButton>(
      this, kIdClose, 0, 5, {"bt_close2_normal.bmp", "bt_close2_over.bmp", "bt_close2_press.bmp"});
  close->Move(m_w - 52, 5);

  m_reserveButton = AddPictureButton<UIBmpTextButton>(
      this, kIdReserveDeletion, 830, 322,
      {"bt_info_normal.bmp", "bt_info_over.bmp", "bt_info_press.bmp", "bt_info_normal.bmp"});
  SetCaptionText(m_reserveButton, kMsgReserveDeletion);
  for (int key = 0; key < 3; ++key) {
    m_reserveButton->AddCaption(key, 12, 0x313131, 0, 0, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
  }
  m_reserveButton->AddCaption(UIButton::kLookDisabled, 12, 0x909090, 0, 0, UIBmpTextButton::kCentred,
                              UIBmpTextButton::kCentred);

  m_cancelButton = AddPictureButton<UIBmpTextButton>(this, kIdCancelDeletion, 830, 322,
                                                     {"bt_info_normal.bmp", "bt_info_over.bmp", "bt_info_press.bmp"});
  SetCaptionText(m_cancelButton, kMsgCancelDeletion);
  for (int key = 0; key < 3; ++key) {
    m_cancelButton->AddCaption(key, 12, 0x313131, 0, 0, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
  }
  m_cancelButton->SetActive(false);

  m_startButton = AddPictureButton<UIBmpTextButton>(
      this, kIdStart, 816, 407,
      {"bt_gameStart_off.bmp", "bt_gameStart_over.bmp", "bt_gameStart_press.bmp", "bt_gameStart_off.bmp"});
  SetCaptionText(m_startButton, kMsgGameStart);
  for (int key = 0; key < 3; ++key) {
    m_startButton->AddCaption(key, 18, 0xFFFFFF, 1, 0, UIBmpTextButton::kCentred, 57);
  }
  m_startButton->AddCaption(UIButton::kLookDisabled, 18, 0x7F74DC, 1, 0, UIBmpTextButton::kCentred, 57);

  m_deleteButton = AddPictureButton<UIBmpTextButton>(this, kIdDelete, 830, 351,
                                                     {"bt_info_normal.bmp", "bt_info_over.bmp", "bt_info_press.bmp"});
  SetCaptionText(m_deleteButton, kMsgDelete);
  for (int key = 0; key < 3; ++key) {
    m_deleteButton->AddCaption(key, 12, 0x313131, 0, 0, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
  }
  m_deleteButton->SetActive(false);

  m_pageLeft = AddPictureButton<UIBitmapButton>(this, kIdPageLeft, 830, 558, {"bt_left_off.bmp"});
  m_pageRight = AddPictureButton<UIBitmapButton>(this, kIdPageRight, 939, 558, {"bt_right_off.bmp"});
  SetArrowLooks();

  m_listLabel = new UIStaticText();
  m_listLabel->SetFont(0, 12, 1);
  m_listLabel->SetTextColor(87, 102, 145);
  AddChild(m_listLabel);
  {
    const char* text = GetMsgString(kMsgCharacterList);
    const SIZE size = GetTextExtent(text, 0, 0, 12, 1);
    m_listLabel->Create(size.cx, size.cy);
    m_listLabel->Move(kLabelCentreX - size.cx / 2, kListLabelY);
    m_listLabel->SetText(text, 0);
  }
  m_pageText = new UIStaticText();
  m_pageText->SetFont(0, 18, 1);
  m_pageText->SetTextColor(255, 255, 255);
  AddChild(m_pageText);
  SetPageText();

  for (int i = 0; i < kInfoTexts; ++i) {
    auto* text = new UIStaticText();
    text->SetFont(0, kInfoFontHeight, 0);
    text->Create(kInfoWidth, kInfoHeight);
    text->Move(kInfoX, i < kInfoTexts - 1 ? kInfoTop + kInfoStep * i : kInfoMapY);
    AddChild(text);
    m_info[static_cast<size_t>(i)] = text;
  }
  if (IsSlotEmpty(m_paging.Selected())) m_reserveButton->m_disabled = 1;

  // 4. The characters: each record's job must fit its sex, else the client cannot go on.
  for (int32_t s = 0; s < m_paging.slotCount; ++s) {
    CharacterRecord* record = AskRecordOfSlot(s);
    if (!record) continue;
    if (record->sex == loginrec::kAccountSex) record->sex = login.accountSex;
    // The jobs bound to the other sex: a record of one is damaged.
    if (JobRules::IsSexBoundJob(record->job, record->sex)) {
      LoginScreens().MessageBox(FormatMessageText(GetMsgString(kMsgJobDoesNotFitSex), {s, kJobSexErrorCode}),
                                loginui::kBoxOk);
      ModeMessage(kModeMsgQuit);
      return;
    }
    m_charIds[s] = record->charId;
    if (record->slot < m_paging.slotCount) {
      const int32_t slot = record->slot;
      m_empty[static_cast<size_t>(slot)] = 0;
      SlotPreview& preview = m_previews[static_cast<size_t>(slot)];
      preview.x = (slot % kSlotsPerPage % 5) * kSlotStepX + kPreviewOffsetX;
      preview.y = (slot % kSlotsPerPage / 5) * kSlotStepY + kPreviewOffsetY;
      preview.action = record->deleteTime ? kActionDeleting : 0;
      preview.motion = 0;
    }
  }

  // 5. The names of the page.
  for (int j = 0; j < kSlotsPerPage; ++j) {
    auto* name = new UIStaticText();
    name->SetFont(0, 11, 1);
    name->SetTextColor(kNameColourR, kNameColourG, kNameColourB);
    name->Create(kNameWidth, kNameHeight);
    AddChild(name);
    m_names[static_cast<size_t>(j)] = name;
    const int32_t slot = m_paging.page * kSlotsPerPage + j;
    ShowName(j, IsSlotEmpty(slot) ? nullptr : AskRecordOfSlot(slot));
  }

  // 6.
  m_built = true;
  UpdateInfoPanel();
  m_enterCommandId = kIdStart;
}

void UINewSelectCharWnd::ShowName(int index, const CharacterRecord* record) {
  UIStaticText* name = m_names[static_cast<size_t>(index)];
  if (!name) return;
  const int column = index % 5, row = index / 5;
  if (!record) {
    name->Move(column * kSlotStepX + kNameOffsetX, row * kSlotStepY + kSlotTop);
    name->SetText("", 0);
    return;
  }
  // The width of the whole name, its field read no further than its size.
  const int length = static_cast<int>(strnlen(record->name, sizeof record->name));
  const int halfWidth = GetTextWidth12(record->name, length) / 2;
  name->Move(column * kSlotStepX + kNameOffsetX - halfWidth, row * kSlotStepY + kNameCharacterY);
  name->SetTextEllipsis(record->name);
}

void UINewSelectCharWnd::SetArrowLooks() {
  auto set = [](UIBitmapButton* button, bool on, const char* side) {
    if (!button) return;
    const std::string prefix = std::string("bt_") + side;
    const char* const states[3] = {"_on.bmp", "_over.bmp", "_press.bmp"};
    for (int state = 0; state < 3; ++state) {
      button->SetBitmapName(SelectPicture((prefix + (on ? states[state] : "_off.bmp")).c_str()).c_str(), state);
    }
    button->Invalidate();
  };
  set(m_pageLeft, m_paging.HasPageLeft(), "left");
  set(m_pageRight, m_paging.HasPageRight(), "right");
}

void UINewSelectCharWnd::SetPageText() {
  if (!m_pageText) return;
  char text[32];
  std::snprintf(text, sizeof(text), "%d / %d", m_paging.page + 1, m_paging.pages);
  const SIZE size = GetTextExtent(text, 0, 0, 18, 1);
  m_pageText->Create(size.cx, size.cy);
  m_pageText->Move(kLabelCentreX - size.cx / 2, kPageTextY);
  m_pageText->SetText(text, 0);
}

void UINewSelectCharWnd::WriteSelectedSlot() {
  // The login mode and the creation windows read the selected slot as one byte; the model keeps
  // slot numbers below 256.
  ContextLogin()->selectedSlot = static_cast<uint8_t>(m_paging.Selected());
}

void UINewSelectCharWnd::SaveCurrentSlot() {
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, clientdefaults::kClientRegistryKey,
                                            kRegistryValueCurSlot, static_cast<DWORD>(m_paging.Selected()));
}

void UINewSelectCharWnd::UpdateInfoPanel() {
  if (!m_built) return;
  const int32_t selected = m_paging.Selected();
  if (selected >= m_paging.slotCount) return;
  LoginContextValues* context = ContextLogin();
  const CharacterRecord* record = IsSlotEmpty(selected) ? nullptr : AskRecordOfSlot(selected);
  auto put = [this](int i, const std::string& text) { m_info[static_cast<size_t>(i)]->SetTextEllipsis(text.c_str()); };
  if (record) {
    put(0, ContextGetJobName(record->job, -1));
    put(1, std::to_string(record->status11));
    put(2, std::to_string(static_cast<long long>(record->exp)));
    put(3, std::to_string(static_cast<int32_t>(record->hp)));
    put(4, std::to_string(record->sp));
    for (int i = 0; i < 6; ++i) put(5 + i, std::to_string(record->stats[i]));
    put(11, ContextStartupTables()->GetMapDisplayName(record->mapName));
  } else {
    for (int i = 0; i < kInfoTexts; ++i) put(i, "");
  }
  m_startButton->m_disabled = record ? 0 : 1;
  m_startButton->Invalidate();

  const LoginContextValues& login = (*context);
  for (int j = 0; j < kSlotsPerPage; ++j) {
    const int32_t n = m_paging.page * kSlotsPerPage + j;
    if (n >= m_paging.slotCount) break;
    const bool emptyLook = n < login.openSlots && IsSlotEmpty(n) && n < login.creatableSlots;
    m_slots[static_cast<size_t>(j)]->HandleMessage(this, kMsgSlotLook, emptyLook ? 0 : 1, 0, 0, 0);
  }
  InvalidateTree();

  if (!record) {
    m_reserveButton->m_disabled = 1;
    m_reserveButton->Invalidate();
    m_cancelButton->SetActive(false);
    m_deleteButton->SetActive(false);
  } else if (record->deleteTime == 0) {
    m_reserveButton->m_disabled = 0;
    m_reserveButton->Invalidate();
    m_deleteButton->SetActive(false);
    m_cancelButton->SetActive(false);
  } else {
    m_reserveButton->m_disabled = 1;
    m_reserveButton->Invalidate();
    m_cancelButton->SetActive(true);
    m_deleteButton->SetActive(CTimeStamp(record->deleteTime).IsPast());
  }
}

const char* UINewSelectCharWnd::ServiceLabelOf(int32_t slot) const {
  const LoginContextValues& login = (*ContextLogin());
  const int64_t normal = login.normalSlots, premium = login.premiumSlots, billing = login.billingSlots;
  if (premium > 0 && slot >= normal && slot < normal + premium) return kPremiumLabel;
  if (billing > 0 && slot >= normal + premium && slot < normal + premium + billing) return kBillingLabel;
  return nullptr;
}

void UINewSelectCharWnd::DrawSlotCharacter(int, const CharacterRecord& record, const SlotPreview& preview) {
  FuncDrawWNDChar character(this, preview.x, preview.y, SexOf(record), record.job, record.look68, record.head,
                            record.headgear1, record.headgear2, record.headgear3, static_cast<int32_t>(record.look142),
                            0, 0, record.bodyPalette, record.headPalette, preview.action, preview.motion,
                            static_cast<int32_t>(m_createdTime));
  character.Draw(true);
  ++m_charactersDrawn;
}

void UINewSelectCharWnd::OnDraw() {
  ClearDC(kColorKey);
  m_drawnLabels.clear();
  m_charactersDrawn = 0;
  if (!m_built) return;
  const LoginContextValues& login = (*ContextLogin());
  for (int i = 0; i < kSlotsPerPage; ++i) {
    const int32_t a = m_paging.page * kSlotsPerPage + i;
    if (a >= m_paging.slotCount) break;
    if (const char* label = ServiceLabelOf(a)) {
      // Where the labels stand follows the first row of slots only.
      TextOut(i * kLabelStepX + kPremiumX, kPremiumY, label, 0, 0, kLabelFontHeight, kLabelColour, 1);
      TextOut(i * kLabelStepX + kServiceX, kServiceY, kServiceLabel, 0, 0, kLabelFontHeight, kLabelColour, 1);
      m_drawnLabels.push_back({i * kLabelStepX + kPremiumX, kPremiumY, label});
    }
    if (!IsSlotEmpty(a)) {
      if (const CharacterRecord* record = AskRecordOfSlot(a)) {
        DrawSlotCharacter(i, *record, m_previews[static_cast<size_t>(a)]);
      }
    }
  }
  for (int i = 0; i < kSlotsPerPage; ++i) {
    UISlotBmpButton* slot = m_slots[static_cast<size_t>(i)];
    const int32_t a = m_paging.page * kSlotsPerPage + i;
    slot->SetShow(1);
    const bool locked =
        a >= m_paging.slotCount || (IsSlotEmpty(a) && (a >= login.openSlots || a >= login.creatableSlots));
    if (slot->m_disabled != (locked ? 1 : 0)) {
      slot->m_disabled = locked ? 1 : 0;
      slot->Invalidate();
    }
  }
  for (int32_t a = 0; a < m_paging.slotCount; ++a) {
    if (IsSlotEmpty(a)) continue;
    if (const CharacterRecord* record = AskRecordOfSlot(a)) {
      m_previews[static_cast<size_t>(a)].action = record->deleteTime ? kActionDeleting : 0;
    }
  }
  if (const CharacterRecord* record = IsSlotEmpty(m_paging.Selected()) ? nullptr : RecordOfSelected()) {
    if (record->deleteTime) {
      const bool past = CTimeStamp(record->deleteTime).IsPast();
      if (past) m_deleteButton->SetActive(true);
      else m_deleteButton->m_disabled = 1;
    }
  }
}

void UINewSelectCharWnd::OnProcess() {
  const uint32_t left = ShellState.Mouse.GetLButton();
  if (left == CMouse::BUTTON_RELEASED) LoginScreens().CloseWindow(kWindowIdMenu);
  // The characters are quads of this frame only: a page that shows one is drawn again every frame.
  if (left != CMouse::BUTTON_UP || m_charactersDrawn > 0) Invalidate();
  UIWindows* manager = InstanceUIWindows();
  if (UIWindow* notice = manager->FindWindowById(kWindowIdNotice)) manager->BringToFront(notice);
  if (!m_built) return;
  if (UISlotBmpButton* slot = m_slots[static_cast<size_t>(m_paging.index)]) {
    slot->OnProcess();
    slot->Invalidate();
  }
}

bool UINewSelectCharWnd::IsBlocked(uint32_t charId, const char** dateText) const {
  const LoginContextValues& login = (*ContextLogin());
  const int count = std::clamp<int32_t>(login.restrictedCount, 0, loginrec::kMaxCharacters);
  for (int i = 0; i < count; ++i) {
    if (login.restricted[i].charId == charId) {
      *dateText = login.restricted[i].text;
      return true;
    }
  }
  return false;
}

void UINewSelectCharWnd::ShowBlocked(const char* dateText) {
  LoginScreens().MessageBox(FormatMessageText(GetMsgString(kMsgBlockedCharacter), {dateText}), loginui::kBoxOk);
}

void UINewSelectCharWnd::Send(const std::vector<uint8_t>& packet) {
  if (m_packetSender) {
    m_packetSender(packet);
    return;
  }
  std::vector<uint8_t> bytes = packet;
  const int id = bytes[0] | (bytes[1] << 8);
  const int length = CConnection::GetPacketLength(id);
  // A request whose length the table does not give as built goes out as built.
  InstanceCKesConnection()->SendPacket(
      length == static_cast<int>(bytes.size()) ? length : static_cast<int>(bytes.size()), bytes.data());
}

bool UINewSelectCharWnd::IsInputBlocked() const {
  UIWindows* manager = InstanceUIWindows();
  return manager->FindWindowById(kWindowIdSecondPasswordInput) ||
         manager->FindWindowById(kWindowIdSecondPasswordEdit) || manager->FindWindowById(kWindowIdNewMakeChar);
}

void UINewSelectCharWnd::SelectIndex(int index) {
  m_paging.index = index;
  for (int j = 0; j < kSlotsPerPage; ++j) {
    m_slots[static_cast<size_t>(j)]->HandleMessage(this, kWndMsgStateChanged, j == index ? 1 : 0, 0, 0, 0);
  }
  WriteSelectedSlot();
}

void UINewSelectCharWnd::OnStart() {
  CharacterRecord* record = RecordOfSelected();
  if (!record) {
    OnCreateCommand(m_paging.index);
    return;
  }
  if (record->deleteTime != 0) return;
  PlayerState* context = ContextPlayer();
  context->SetCharacterName(record->name);
  context->SetSex(SexOf(*record));
  m_busy = 1;
  const char* dateText = nullptr;
  if (IsBlocked(record->charId, &dateText)) {
    ShowBlocked(dateText);
    m_busy = 0;
    return;
  }
  if (CSoundMgr* sound = CSoundMgr::GetInstance()) {
    sound->PlaySound(CSoundMgr::kButtonSoundName, 0, 0, 0, 250, 40, 1.0f);
  }
  ModeMessage(kModeMsgButton, kLoginCmdSelectCharacter);
  for (int state = 0; state < 3; ++state) {
    m_startButton->SetBitmapName(SelectPicture("bt_gameStart_on.bmp").c_str(), state);
  }
  m_startButton->Invalidate();
}

void UINewSelectCharWnd::OnClose() {
  if (CAccountLinkedUserDataMgr* data = InstanceCAccountLinkedUserDataMgr()) data->Save();
  ILoginScreens& screens = LoginScreens();
  if (ContextLogin()->loginWindowShown) {
    if (screens.MessageBox(GetMsgString(kMsgBackToLoginQuestion), loginui::kBoxYesNo) == kBtnYes) {
      ModeMessage(kModeMsgBackToLogin);
    }
    return;
  }
  if (screens.MessageBox(GetMsgString(kMsgQuitQuestion), loginui::kBoxYesNo) == kBtnYes) {
    ModeMessage(kModeMsgQuit);
    screens.DeleteWindowLater(kWindowIdNewSelectChar);
  }
}

void UINewSelectCharWnd::OnCreateCommand(int index) {
  if (index != m_paging.index && index >= 0 && index < kSlotsPerPage) {
    m_paging.index = index;
    OnSlotCommand(index, 0);
  }
  const int32_t slot = m_paging.Selected();
  if (IsSlotEmpty(slot) && slot < ContextLogin()->openSlots) {
    ILoginScreens& screens = LoginScreens();
    if (screens.OpenWindow(kWindowIdNewMakeChar)) screens.CloseWindow(kWindowIdNewSelectChar);
  }
}

void UINewSelectCharWnd::OnSlotCommand(int index, intptr_t a2) {
  ILoginScreens& screens = LoginScreens();
  if (screens.IsModalBoxOpen()) return;
  const int32_t slot = m_paging.page * kSlotsPerPage + index;
  if (slot >= m_paging.slotCount) return;
  SelectIndex(index);
  UISlotBmpButton* button = m_slots[static_cast<size_t>(index)];
  if (a2 != UISlotBmpButton::kRightPress) {
    // The creation window may take this window's place; it goes at the next input step.
    if (IsSlotEmpty(slot) && button->m_slotStyle == UISlotBmpButton::kStyleEmpty) OnCreateCommand(index);
  } else {
    const CharacterRecord* record = AskRecordOfSlot(slot);
    CLoginMode* mode = GetLoginMode();
    bool keep = false;
    auto add = [&](char action) {
      if (mode) mode->AddCharacterMenuEntry(action, keep);
      keep = true;
    };
    if (slot != m_moveSource && (slot < m_paging.usableCount || record)) {
      if (m_moveSource >= 0) add('.');
      if (record && record->moveAllowance > 0) add('-');
    }
    if (record && record->renameAllowance > 0) add('/');
  }
  UpdateInfoPanel();
  SaveCurrentSlot();
  Invalidate();
}

void UINewSelectCharWnd::OnDelete() {
  CharacterRecord* record = IsSlotEmpty(m_paging.Selected()) ? nullptr : RecordOfSelected();
  if (!record) return;
  const char* dateText = nullptr;
  if (IsBlocked(record->charId, &dateText)) {
    ShowBlocked(dateText);
    return;
  }
  ILoginScreens& screens = LoginScreens();
  if (screens.MessageBox(GetMsgString(kMsgDeleteQuestion), loginui::kBoxYesNo) != kBtnYes) return;
  m_busy = 1;
  if (screens.AskEmailAddress() == kBtnOk) {
    ModeMessage(kModeMsgButton, kLoginCmdDeleteCharacter);
    screens.DeleteWindowLater(kWindowIdNewSelectChar);
  }
  m_busy = 0;
}

void UINewSelectCharWnd::OnMoveHere() {
  const int32_t source = m_moveSource;
  m_moveSource = -1;
  if (LoginScreens().MessageBox(GetMsgString(kMsgMoveQuestion), loginui::kBoxYesNo) != kBtnYes) return;
  if (source < 0) return;
  const CharacterRecord* record = AskRecordOfSlot(source);
  if (!record) return;
  Send(selectcharreq::MoveCharacter(source, m_paging.Selected(), record->moveAllowance));
}

void UINewSelectCharWnd::OnRename() {
  ILoginScreens& screens = LoginScreens();
  screens.CloseWindow(kWindowIdChangeName);
  CharacterRecord* record = RecordOfSelected();
  if (!screens.OpenWindow(kWindowIdChangeName)) return;
  screens.SendToWindow(kWindowIdChangeName, kMsgRenameRecord, reinterpret_cast<intptr_t>(record));
}

void UINewSelectCharWnd::OnRenameDone() {
  CharacterRecord* record = RecordOfSelected();
  const LoginContextValues& login = (*ContextLogin());
  if (!record || record->charId != login.pendingRenameId) return;
  CopyTextField(record->name, sizeof(record->name), login.pendingRenameName);
  ShowName(m_paging.index, record);
}

void UINewSelectCharWnd::ChangePage(int direction) {
  if (direction < 0 ? !m_paging.HasPageLeft() : !m_paging.HasPageRight()) return;
  m_paging.page += direction;
  SetArrowLooks();
  SetPageText();
  const int32_t openSlots = ContextLogin()->openSlots;
  for (int j = 0; j < kSlotsPerPage; ++j) {
    const int32_t n = m_paging.page * kSlotsPerPage + j;
    UISlotBmpButton* slot = m_slots[static_cast<size_t>(j)];
    const CharacterRecord* record = IsSlotEmpty(n) ? nullptr : AskRecordOfSlot(n);
    if (!record) {
      slot->SetCharacter(-1);
      ShowName(j, nullptr);
      if (n >= openSlots || n >= m_paging.slotCount) slot->m_disabled = 1;
      else slot->HandleMessage(this, kMsgSlotLook, UISlotBmpButton::kStyleEmpty, 0, 0, 0);
    } else {
      slot->HandleMessage(this, kMsgSlotLook, UISlotBmpButton::kStyleCharacter, 0, 0, 0);
      ShowName(j, record);
      slot->SetCharacter(n);
    }
  }
  InvalidateTree();
  UpdateInfoPanel();
}

void UINewSelectCharWnd::OnKeyMove(int message) {
  ILoginScreens& screens = LoginScreens();
  screens.CloseWindow(kWindowIdMenu);
  if (screens.IsModalBoxOpen() || m_busy) return;
  int32_t index = m_paging.index;
  switch (m_paging.KeyMove(message, index)) {
    case SelectCharPaging::Move::kNone: return;
    case SelectCharPaging::Move::kSamePage: break;
    case SelectCharPaging::Move::kPageLeft: ChangePage(-1); break;
    case SelectCharPaging::Move::kPageRight: ChangePage(1); break;
  }
  SelectIndex(index);
  UpdateInfoPanel();
  SaveCurrentSlot();
}

int64_t UINewSelectCharWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (IsInputBlocked()) return 0;
  if (!m_built) return message == kWndMsgCommand ? 0 : UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kIdStart: OnStart(); return 0;
        case kIdClose: OnClose(); return 0;
        case kIdCreate: OnCreateCommand(static_cast<int>(a2)); return 0;
        case kIdSlot: {
          const auto* slot = dynamic_cast<const UISlotBmpButton*>(sender);
          OnSlotCommand(slot ? slot->m_slotIndex : m_paging.index, a2);
          return 0;
        }
        case kIdDelete: OnDelete(); return 0;
        case kIdReserveDeletion:
          if (const CharacterRecord* record = IsSlotEmpty(m_paging.Selected()) ? nullptr : RecordOfSelected()) {
            Send(selectcharreq::ReserveDeletion(record->charId));
          }
          return 0;
        case kIdCancelDeletion: {
          const auto it = m_charIds.find(m_paging.Selected());
          if (it != m_charIds.end()) Send(selectcharreq::CancelDeletion(it->second));
          return 0;
        }
        case kIdPageLeft: ChangePage(-1); return 0;
        case kIdPageRight: ChangePage(1); return 0;
        case kIdRename: OnRename(); return 0;
        case kIdRenameDone: OnRenameDone(); return 0;
        case kIdReserveMove: m_moveSource = m_paging.Selected(); return 0;
        case kIdMoveHere: OnMoveHere(); return 0;
        default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
      }
    case kWndMsgStateChanged:
      if (a1 >= 0 && a1 < kSlotsPerPage) m_paging.index = static_cast<int32_t>(a1);
      return 0;
    case kWndMsgUp:
    case kWndMsgDown:
    case kWndMsgLeft:
    case kWndMsgRight: OnKeyMove(message); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
