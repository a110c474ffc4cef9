-- Weapon look-ups: the hit sound of a weapon class, "" when the class has none of its own.
function ReqWeaponHitWaveName(weaponClass)
	local name = WeaponHitWaveNameTable[weaponClass]
	if name == nil then
		return ""
	end
	return name
end
