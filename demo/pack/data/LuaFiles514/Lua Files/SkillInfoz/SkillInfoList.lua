-- Skill data by id: identifier, display name, SP cost per level, and whether a lower level can be
-- chosen for use.
SKILL_INFO_LIST = {
	[SKID.NV_BASIC] = { "NV_BASIC", SkillName = "Basic Skill", MaxLv = 9, SpAmount = { 0 } },
	[SKID.SM_SWORD] = { "SM_SWORD", SkillName = "Sword Mastery", MaxLv = 10, SpAmount = { 0 } },
	[SKID.SM_BASH] = { "SM_BASH", SkillName = "Bash", MaxLv = 10, SpAmount = { 8, 8, 8, 8, 8, 15, 15, 15, 15, 15 },
		bSeperateLv = true },
	[SKID.MG_FIREBOLT] = { "MG_FIREBOLT", SkillName = "Fire Bolt", MaxLv = 10,
		SpAmount = { 12, 14, 16, 18, 20, 22, 24, 26, 28, 30 }, bSeperateLv = true },
	[SKID.AL_HEAL] = { "AL_HEAL", SkillName = "Heal", MaxLv = 10,
		SpAmount = { 13, 16, 19, 22, 25, 28, 31, 34, 37, 40 }, bSeperateLv = true },
	[SKID.DM_STAR_BURST] = { "DM_STAR_BURST", SkillName = "Star Burst", MaxLv = 1, SpAmount = { 0 } },
	[SKID.HLIF_HEAL] = { "HLIF_HEAL", SkillName = "Healing Hands", MaxLv = 5, SpAmount = { 13, 16, 19, 22, 25 },
		bSeperateLv = true },
	[SKID.HLIF_AVOID] = { "HLIF_AVOID", SkillName = "Urgent Escape", MaxLv = 5, SpAmount = { 20, 25, 30, 35, 40 } },
	[SKID.HLIF_BRAIN] = { "HLIF_BRAIN", SkillName = "Brain Surgery", MaxLv = 5, SpAmount = { 0 } },
	[SKID.MS_BASH] = { "MS_BASH", SkillName = "Bash", MaxLv = 10, SpAmount = { 8, 8, 8, 8, 8, 15, 15, 15, 15, 15 } },
	[SKID.MS_MAGNUM] = { "MS_MAGNUM", SkillName = "Magnum Break", MaxLv = 10, SpAmount = { 15 } },
	[SKID.GD_KESTREL_BANNER] = { "GD_KESTREL_BANNER", SkillName = "Kestrel Banner", MaxLv = 1, SpAmount = { 0 } },
	[SKID.GD_KESTREL_WINGS] = { "GD_KESTREL_WINGS", SkillName = "Kestrel Wings", MaxLv = 1, SpAmount = { 10 } },
}
