-- Weapon look-ups: the hit sound of a weapon class ("" when the class has none of its own), its
-- sprite word, and the class a weapon is drawn as.
function ReqWeaponHitWaveName(weaponClass)
	local name = WeaponHitWaveNameTable[weaponClass]
	if name == nil then
		return ""
	end
	return name
end

function ReqWeaponName(weaponClass)
	local name = WeaponNameTable[weaponClass]
	if name == nil then
		return ""
	end
	return name
end

function ReqWeaponNameByClassNum(classNum)
	return ReqWeaponName(GetRealWeaponId(classNum))
end

function GetRealWeaponId(weaponClass)
	local real = RealWeaponIdTable[weaponClass]
	if real == nil then
		return weaponClass
	end
	return real
end
