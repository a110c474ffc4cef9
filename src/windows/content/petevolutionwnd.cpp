#include "windows/content/petevolutionwnd.h"

#include <algorithm>
#include <string>

#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/petoperations.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIPetEvolutionWnd::kWindowId, UIPetEvolutionWnd);

namespace {

constexpr int kPetEvoMsgTitle = 2567;
constexpr int kPetEvoMsgMaterials = 2569;
constexpr int kPetEvoMsgQuestion = 2570;
constexpr uint32_t kPetEvoRed = 0x0000FF;

constexpr uint32_t kPetEvoLinkColour = 0xFF6464;   // RGB(100, 100, 255)
constexpr uint32_t kPetEvoHoverColour = 0x9B9B9B;  // RGB(155, 155, 155)
constexpr uint32_t kPetEvoShadow = 0x9B9B9B;
constexpr uint32_t kPetEvoWhite = 0xFFFFFF;
constexpr int kPetEvoTextHeight = 12;
constexpr int kPetEvoNameY = 171, kPetEvoNameX = 10, kPetEvoNameBox = 90, kPetEvoNameFromRight = 100;
constexpr int kPetEvoMaterialX = 10, kPetEvoMaterialY = 230, kPetEvoMaterialStep = 20;
constexpr int kPetEvoCountGap = 10;
constexpr int kPetEvoPetX = 10, kPetEvoPetY = 27, kPetEvoShadowShift = 2;
constexpr int kPetEvoArrowBand = 134;
constexpr int kPetEvoMaterialsTextY = 200, kPetEvoQuestionFromBottom = 52;
constexpr int kPetEvoButtonGap = 10;
constexpr const char* kPetEvoArrow = "img_next.bmp";
constexpr const char* kPetEvoNoImage = "illust\\pet_noimage.bmp";

}  // namespace

void UIPetEvolutionWnd::OnCreate(int width, int height) {
  AddCloseButton("", width);
  // Placed once their pictures' sizes are known.
  UIBitmapButton* ok = AddNamedButton("btn_big_ok", kCmdEvolve, 0, 0);
  UIBitmapButton* cancel = AddNamedButton("btn_big_cancel", kBtnCancel, 0, 0);
  const int y = height - ok->GetHeight() - kPetEvoButtonGap;
  ok->Move(width - 2 * ok->GetWidth() - 2 * kPetEvoButtonGap, y);
  cancel->Move(width - cancel->GetWidth() - kPetEvoButtonGap, y);
  if (UIWindows* manager = InstanceUIWindows()) {
    Move((manager->ScreenWidth() - width) / 2, (manager->ScreenHeight() - height) / 2);
  }
}

UITextButton* UIPetEvolutionWnd::AddNameButton(int32_t command, const char* text, int x, int y, int boxWidth) {
  auto* button = new UITextButton();
  button->SetText(text, kPetEvoLinkColour, 0, kPetEvoTextHeight, 0, 1);
  button->SetColors(kPetEvoLinkColour, kPetEvoHoverColour);
  button->FitToTextInPlace();
  button->SetId(command);
  button->Move(x, y);
  if (boxWidth > 0) button->CenterIn(boxWidth, button->GetHeight());
  AddChild(button);
  return button;
}

void UIPetEvolutionWnd::RemoveControls() {
  for (UITextButton* button : m_nameButtons) RemoveChild(button, true);
  for (UITextButton* button : m_materialButtons) RemoveChild(button, true);
  m_nameButtons.clear();
  m_materialButtons.clear();
}

void UIPetEvolutionWnd::BuildControls() {
  RemoveControls();
  if (HasClientContext()) {
    const std::pair<int32_t, int> pets[] = {{m_currentEgg, kPetEvoNameX}, {m_targetEgg, m_w - kPetEvoNameFromRight}};
    for (const auto& [egg, x] : pets) {
      const std::optional<std::string> name = ContextGetPetString(ContextGetPetJTIDByPetEggITID(egg));
      if (name) m_nameButtons.push_back(AddNameButton(egg, name->c_str(), x, kPetEvoNameY, kPetEvoNameBox));
    }
  }
  for (size_t i = 0; i < m_materials.size(); ++i) {
    CItemRecord item;
    item.SetItemNumber(m_materials[i].itemId);
    std::string name;
    item.GetTableName(name);
    m_materialButtons.push_back(AddNameButton(m_materials[i].itemId, name.c_str(), kPetEvoMaterialX,
                                              kPetEvoMaterialY + kPetEvoMaterialStep * static_cast<int>(i), 0));
  }
}

std::optional<std::vector<uint8_t>> UIPetEvolutionWnd::BuildRequest() const {
  const ItemListState* lists = ContextItemLists();
  // Built whole before anything is sent: a request of any number of materials fits.
  std::vector<uint8_t> request(kRequestHeader);
  StoreLE16(request.data(), kPacketPetEvolution);
  StoreLE32(request.data() + 4, static_cast<uint32_t>(m_targetEgg));
  for (const PetEvolutionMaterial& material : m_materials) {
    CItemRecord held;
    if (lists) lists->FindInventoryItemByNumber(held, material.itemId, true);
    if (!lists || held.m_count < material.count) {
      dialogparts::ChatLine(GetMsgString(kMsgMaterialsShort), kPetEvoRed);
      return std::nullopt;
    }
    const size_t at = request.size();
    request.resize(at + kRequestPair);
    StoreLE16(request.data() + at, static_cast<uint16_t>(held.m_index));
    StoreLE16(request.data() + at + 2, static_cast<uint16_t>(material.count));
  }
  const CompanionState* context = ContextCompanions();
  if (context && context->m_pet.accessory != 0) {
    dialogparts::ChatLine(GetMsgString(kMsgAccessoryWorn), kPetEvoRed);
    return std::nullopt;
  }
  if (request.size() > kLargestRequest) {
    plat::LogTrace("game: pet evolution of %zu materials is too long to send", m_materials.size());
    return std::nullopt;
  }
  StoreLE16(request.data() + 2, static_cast<uint16_t>(request.size()));
  return request;
}

void UIPetEvolutionWnd::Evolve() {
  std::optional<std::vector<uint8_t>> request = BuildRequest();
  if (!request) return;
  dialogparts::SendPacket(std::move(*request));
  wndparts::CloseWindowOf(kWindowId);
}

void UIPetEvolutionWnd::ShowItemDescription(int32_t itemNumber) {
  UIWindows* manager = InstanceUIWindows();
  UIWindow* description = manager ? manager->CreateWindowById(kWindowIdItemCollection) : nullptr;
  if (!description) return;
  CItemRecord item;
  item.SetItemNumber(itemNumber);
  item.m_isIdentified = 1;
  description->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 0, 0, 0);
}

int64_t UIPetEvolutionWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kMsgEggs: {
      m_currentEgg = static_cast<int32_t>(a1);
      m_targetEgg = static_cast<int32_t>(a2);
      m_materials.clear();
      if (const CPetEvolutionMgr* recipes = InstanceCPetEvolutionMgr()) {
        auto [found, materials] = recipes->GetEvolutionMaterials(m_currentEgg, m_targetEgg);
        if (found) m_materials = std::move(materials);
      }
      BuildControls();
      Invalidate();
      return 0;
    }
    case kWndMsgCommand:
      if (a1 == kCmdEvolve) {
        Evolve();
      } else if (a1 == kBtnCancel || a1 == kCloseButtonId) {
        wndparts::CloseWindowOf(kWindowId);
      }
      return 0;
    case kWndMsgTextLeftClick: ShowItemDescription(static_cast<int32_t>(a1)); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIPetEvolutionWnd::DrawPet(int32_t egg, bool rightAligned) {
  const CompanionState* context = ContextCompanions();
  if (!context) return;
  const int32_t job = ContextGetPetJTIDByPetEggITID(egg);
  if (job == -1) return;
  std::string name;
  ContextGetPetIllustName(job, context->m_pet.accessory != 0, name);
  CBitmapRes* picture = LoadControlBitmap(name);
  if (!picture) picture = LoadUIBitmapIfPresent(UIFolderPath(kPetEvoNoImage));
  if (!picture) return;
  const int w = ctrlbitmap::WidthOf(picture), h = ctrlbitmap::HeightOf(picture);
  const int x = rightAligned ? m_w - w - kPetEvoPetX : kPetEvoPetX;
  FillRect(x + kPetEvoShadowShift, kPetEvoPetY + kPetEvoShadowShift, w, h, kPetEvoShadow);
  DrawBitmap(x, kPetEvoPetY, picture, false);
  DrawRectFrame(x, kPetEvoPetY, w, h, 0);
}

void UIPetEvolutionWnd::OnDraw() {
  ClearDC(kPetEvoWhite);
  DrawTitleBar(false, GetMsgString(kPetEvoMsgTitle), 0);
  DrawPet(m_currentEgg, false);
  if (CBitmapRes* arrow = LoadUIBitmapIfPresent(UIFolderPath(kPetEvoArrow))) {
    const int w = ctrlbitmap::WidthOf(arrow), h = ctrlbitmap::HeightOf(arrow);
    DrawBitmap((m_w - w) / 2, (kPetEvoArrowBand - h) / 2 + kPetEvoPetY, arrow, true);
  }
  DrawPet(m_targetEgg, true);
  TextOut(kPetEvoMaterialX, kPetEvoMaterialsTextY, GetMsgString(kPetEvoMsgMaterials), 0, 0, kPetEvoTextHeight, 0, 0);
  for (size_t i = 0; i < m_materialButtons.size() && i < m_materials.size(); ++i) {
    const UITextButton* button = m_materialButtons[i];
    const std::string count = std::to_string(m_materials[i].count) + "\xB0\xB3";  // "개"
    TextOut(button->GetX() + button->GetWidth() + kPetEvoCountGap, button->GetY() + 1, count.c_str(), 0, 0,
            kPetEvoTextHeight, 0, 1);
  }
  TextOut(kPetEvoMaterialX, m_h - kPetEvoQuestionFromBottom, GetMsgString(kPetEvoMsgQuestion), 0, 0, kPetEvoTextHeight,
          0, 0);
}
