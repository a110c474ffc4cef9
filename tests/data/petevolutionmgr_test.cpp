// The pet evolution tables: recipes and the automatic-feeding list from their script.
#include "data/petevolutionmgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/table_script_fixture.h"

namespace {

class PetEvolutionTest : public kestest::TableScriptTest {
 protected:
  bool Load(const std::string& body) {
    WriteScript("System/PetEvolutionCln_true.lub", body);
    return manager->LoadFile();
  }
  std::string Row(const std::string& setup, const std::string& call) {
    if (Load(RowMain(setup, call))) return TakeBoxes().empty() ? "" : "a box on success";
    return OnlyBoxText("CPetEvolutionMgr");
  }
  std::unique_ptr<CPetEvolutionMgr> manager = std::make_unique<CPetEvolutionMgr>();
};

struct PetRowCase {
  const char* setup;
  const char* call;
  const char* box;
};

class PetEvolutionRows : public PetEvolutionTest, public testing::WithParamInterface<PetRowCase> {};

TEST_P(PetEvolutionRows, AnswerTheirMessage) { EXPECT_EQ(Row(GetParam().setup, GetParam().call), GetParam().box); }

constexpr const char* kRecipe = "InsertEvolutionRecipeLGU(9001, 9002, 6000, 5)";

INSTANTIATE_TEST_SUITE_P(
    Calls, PetEvolutionRows,
    testing::Values(
        PetRowCase{"", kRecipe, ""},
        PetRowCase{kRecipe, "InsertEvolutionRecipeLGU(9001, 9002, 6000, 1)",
                   "error : InsertRecipe : duplicate material ITID"},
        PetRowCase{"", "InsertEvolutionRecipeLGU(8999, 9002, 6000, 1)",
                   "error : PetEgg Item 8999 not found or not petegg"},
        PetRowCase{"", "InsertEvolutionRecipeLGU(9001, 9500, 6000, 1)",
                   "error : Revolutuion PetEgg Item 9500 not found or not petegg"},
        PetRowCase{"", "InsertEvolutionRecipeLGU(9001, 9002, 6000, 0)", "error : Material Item Cnt 0 Error"},
        PetRowCase{"", "InsertEvolutionRecipeLGU('a', 9002, 6000, 1)", "error : argment 1st is must number"},
        PetRowCase{"", "InsertEvolutionRecipeLGU(9001, {}, 6000, 1)", "error : argment 2nd is must number"},
        PetRowCase{"", "InsertEvolutionRecipeLGU(9001, 9002, nil, 1)", "error : argment 3th is must number"},
        PetRowCase{"", "InsertEvolutionRecipeLGU(9001, 9002, 6000)", "error : argment 1st is must number"},
        PetRowCase{"", "InsertPetAutoFeeding(9001)", ""},
        PetRowCase{"InsertPetAutoFeeding(9001)", "InsertPetAutoFeeding(9001)",
                   "error : InsertPetAutoFeeding : PetEggITID already exist in AutoFeedingPetList"},
        PetRowCase{"", "InsertPetAutoFeeding(9500)", "error : PetEgg Item 9500 not found or not petegg"},
        PetRowCase{"", "InsertPetAutoFeeding('egg')", "error : argment 1st is must number"}));

TEST_F(PetEvolutionTest, RecipesKeepTheirOrder) {
  ASSERT_TRUE(Load(R"(function main()
    InsertEvolutionRecipeLGU(9001, 9002, 6000, 5)
    InsertEvolutionRecipeLGU(9001, 9002, 6001, 2)
    InsertEvolutionRecipeLGU(9001, 9002, 6000, 1)
    InsertEvolutionRecipeLGU(9001, 9003, 6000, 1)
    InsertPetAutoFeeding(9001)
    InsertPetAutoFeeding(9001)
    return true, 'good'
  end)"));
  const auto [found, materials] = manager->GetEvolutionMaterials(9001, 9002);
  ASSERT_TRUE(found);
  EXPECT_EQ(materials, (std::vector<PetEvolutionMaterial>{{6000, 5}, {6001, 2}})) << "the repeat of 6000 is refused";
  EXPECT_EQ(manager->GetEvolutionTargets(9001), std::make_pair(true, std::vector<int32_t>{9002, 9003}));
  EXPECT_EQ(manager->GetEvolutionTargets(9002), std::make_pair(false, std::vector<int32_t>{}));
  EXPECT_EQ(manager->GetEvolutionMaterials(9001, 9004), std::make_pair(false, std::vector<PetEvolutionMaterial>{}));
  EXPECT_TRUE(manager->IsAutoFeedingPet(9001));
  EXPECT_FALSE(manager->IsAutoFeedingPet(9002)) << "a recipe target is not on the feeding list";
}

TEST_F(PetEvolutionTest, AFailedLoadShowsTheCaption) {
  EXPECT_FALSE(Load("function main() return false, 'bad' end"));
  EXPECT_EQ(OnlyBoxText("CPetEvolutionMgr"), "error : bad");
  std::filesystem::remove(dir.File("System/PetEvolutionCln_true.lub"));
  EXPECT_FALSE(manager->LoadFile());
  EXPECT_NE(OnlyBoxText("CPetEvolutionMgr").find("PetEvolutionCln_true.lub"), std::string::npos);
}

}  // namespace
