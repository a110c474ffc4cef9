-- Weapon classes: their sprite words and hit sounds, and the item classes that draw as another.
-- A class that is not listed sounds like a mace.
WeaponHitWaveNameTable = {
	[0] = "_hit_fist1.wav",
	[1] = "_hit_dagger.wav",
	[2] = "_hit_sword.wav",
	[3] = "_hit_sword.wav",
	[4] = "_hit_spear.wav",
	[5] = "_hit_spear.wav",
	[6] = "_hit_axe.wav",
	[7] = "_hit_axe.wav",
	[8] = "_hit_mace.wav",
	[10] = "_hit_rod.wav",
	[11] = "_hit_arrow.wav",
}

WeaponNameTable = {
	[0] = "",
	[1] = "_dagger",
	[2] = "_sword",
	[3] = "_two_handed_sword",
	[4] = "_spear",
	[5] = "_spear",
	[6] = "_axe",
	[7] = "_axe",
	[8] = "_mace",
	[10] = "_rod",
	[11] = "_bow",
}

-- Classes that are drawn with the sprite of another class.
RealWeaponIdTable = {
	[5] = 4,
	[7] = 6,
}
