-- The quest the demo recommends to a new player.
RecommendedQuestInfoList = {
	[1001] = {
		Title = "Crates of the Field",
		IconName = "ico_gq.bmp",
		Summary = "Count the crates",
		Image = "quest_crates.bmp",
		NpcSpr = "4_M_01",
		NpcNavi = "demofield",
		NpcPosXY = { 52, 48 },
		Text0 = { "Start here." },
		Text1 = { "The crates stand by the road." },
	},
}
