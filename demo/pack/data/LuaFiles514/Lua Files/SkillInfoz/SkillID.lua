-- Skill ids by identifier.
SKID = {
	NV_BASIC = 1,
	SM_SWORD = 2,
	SM_BASH = 5,
	MG_FIREBOLT = 19,
	AL_HEAL = 28,
}
