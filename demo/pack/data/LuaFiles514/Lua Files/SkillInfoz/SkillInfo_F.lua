-- Skill look-ups. A skill the list does not describe answers nil, and the client uses its own
-- fallbacks.
function GetSkillInfo(id)
	return SKILL_INFO_LIST[id]
end

function GetSkillName(id)
	local info = SKILL_INFO_LIST[id]
	if info == nil then
		return nil
	end
	return info.SkillName
end

function GetSkillIdName(id)
	local info = SKILL_INFO_LIST[id]
	if info == nil then
		return nil
	end
	return info[1]
end

function GetLevelUseSpAmount(id, level)
	local info = SKILL_INFO_LIST[id]
	if info == nil or info.SpAmount[level] == nil then
		return 0
	end
	return info.SpAmount[level]
end

function IsLevelUseSkill(id)
	local info = SKILL_INFO_LIST[id]
	return info ~= nil and info.bSeperateLv == true
end
