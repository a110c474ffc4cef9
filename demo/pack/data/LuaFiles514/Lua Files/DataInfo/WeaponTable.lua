-- Weapon classes and their hit sounds. A class that is not listed sounds like a mace.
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
