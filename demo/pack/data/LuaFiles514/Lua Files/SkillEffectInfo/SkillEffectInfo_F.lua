-- Skill effect look-ups. Every answer is -1, 0 or an empty name for a skill without an entry.
function GetSkillEffectInfo(id)
	return SkillEffectInfoList[id]
end

function HaveSkillEffectInfo(id)
	return SkillEffectInfoList[id] ~= nil
end

local function Field(id, name)
	local info = SkillEffectInfoList[id]
	if info == nil then
		return nil
	end
	return info[name]
end

local function Count(id, name)
	local list = Field(id, name)
	if list == nil then
		return 0
	end
	return table.getn(list)
end

local function At(id, name, index)
	local list = Field(id, name)
	if list == nil or list[index] == nil then
		return -1
	end
	return list[index]
end

function GetBeginEffectID(id)
	return Field(id, "BeginEffect") or -1
end

function GetEffectWaveFileName(id)
	return Field(id, "Wave") or ""
end

function GetTargetEffectWaveFileName(id)
	return Field(id, "TargetWave") or ""
end

function IsOnTarget(id)
	return Field(id, "OnTarget") == true
end

function GetEffectNum(id)
	return Count(id, "Effects")
end

function GetEffectID(id, index)
	return At(id, "Effects", index)
end

function GetTargetEffectNum(id)
	return Count(id, "TargetEffects")
end

function GetTargetEffectID(id, index)
	return At(id, "TargetEffects", index)
end

function GetGroundEffectNum(id)
	return Count(id, "GroundEffects")
end

function GetGroundEffectID(id, index)
	return At(id, "GroundEffects", index)
end
