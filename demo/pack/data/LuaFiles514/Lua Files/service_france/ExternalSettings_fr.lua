-- The demo's external settings: level limits, aura thresholds and the races a new character may be of.
MaxLevelTable = {
	BaseLevel = 99,
	BaseLevel3rd = 175,
	BaseLevelExtend2 = 175,
	BaseLevelUpperJob = 99,
	BaseLevelHomun = 150,
	JobLevelNovice = 10,
	JobLevelSuperNovice = 99,
	JobLevelBase = 50,
	JobLevel2nd = 50,
	JobLevel3rd = 60,
	JobLevelExtend2 = 60,
	JobLevelUpperJob = 70,
	BaseLevelDoram = 175,
	JobLevelDoram = 60,
}

Level99AuraTable = {
	Default99LvAura = 99,
	Default99LvAura_sub = 99,
	Baby99LvAura = 99,
	Baby99LvAura_sub = 99,
	SecondHigh99LvAura = 99,
	SecondHigh99LvAura_sub = 99,
	Homun99LvAura = 99,
	Homun99LvAura_sub = 99,
	Boss99LvAura_sub = 99,
}

MaxLevelAuraTable = {
	Default150LvAura = 150,
	Default150LvAura_sub = 150,
	Default160LvAura = 160,
	Default160LvAura_sub = 160,
	HomunMaxLvAura = 150,
	HomunMaxLvAura_sub = 150,
	Default185LvAura = 175,
	Default185LvAura_sub = 175,
}

MakeableRace = {
	Doram = true,
}
