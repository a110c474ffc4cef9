-- The quests of the demo field, by quest id.
QuestInfoList = {
	[1001] = {
		Title = "Crates of the Field",
		IconName = "ico_gq.bmp",
		Summary = "Count the crates",
		NpcSpr = "4_M_01",
		NpcNavi = "demofield",
		NpcPosXY = { 52, 48 },
		Description = { "Walk the field and count\\nits crates." },
		RewardItemList = { { ItemID = 501, ItemNum = 3 } },
	},
	[1002] = {
		Title = "A Day's Errand",
		IconName = "ico_dq.bmp",
		Summary = "Bring three potions",
		NpcSpr = "4_F_01",
		NpcNavi = "demofield",
		NpcPosXY = { 40, 60 },
		Description = { "Bring three red potions." },
		RewardItemList = { { ItemID = 909, ItemNum = 1 } },
	},
}
