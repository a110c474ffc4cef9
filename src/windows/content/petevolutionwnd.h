#pragma once
// The pet evolution window (261): the current pet and the pet it may become, side by side with an
// arrow, the materials the evolution takes with their counts, and OK, which checks the inventory
// and the pet's accessory and sends the evolution request (0x09FB) with the materials' inventory
// places. The pet information window opens it with message 142.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/petevolutionmgr.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITextButton;

class UIPetEvolutionWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdPetEvolution;
  // a1: the current pet's egg, a2: the target's egg.
  static constexpr int kMsgEggs = 142;
  static constexpr int kCmdEvolve = 167;
  // The request's fixed part and each material's pair.
  static constexpr size_t kRequestHeader = 8;
  static constexpr size_t kRequestPair = 4;
  // A request the 16-bit length field cannot hold is not sent.
  static constexpr size_t kLargestRequest = 0xFFFF;
  static constexpr int kMsgMaterialsShort = 2574;
  static constexpr int kMsgAccessoryWorn = 2607;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The request for the materials held, or none (with the red notice) when one is short or the
  // pet wears an accessory. Without a recipe the request holds no pair.
  std::optional<std::vector<uint8_t>> BuildRequest() const;
  int32_t GetCurrentEgg() const { return m_currentEgg; }
  int32_t GetTargetEgg() const { return m_targetEgg; }
  const std::vector<PetEvolutionMaterial>& GetMaterials() const { return m_materials; }
  const std::vector<UITextButton*>& GetMaterialButtons() const { return m_materialButtons; }

 private:
  // The two pet names and one button per material, laid out again.
  void BuildControls();
  UITextButton* AddNameButton(int32_t command, const char* text, int x, int y, int boxWidth);
  void RemoveControls();
  void Evolve();
  void ShowItemDescription(int32_t itemNumber);
  void DrawPet(int32_t egg, bool rightAligned);

  int32_t m_currentEgg = -1;
  int32_t m_targetEgg = -1;
  std::vector<PetEvolutionMaterial> m_materials;
  std::vector<UITextButton*> m_materialButtons;  // children, in recipe order
  std::vector<UITextButton*> m_nameButtons;      // children
};
