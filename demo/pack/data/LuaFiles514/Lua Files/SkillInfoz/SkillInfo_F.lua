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

-- The names of a job's three skill tabs (its job lists 0, 1 and 2); a missing name is job 0's.
local SkillTabNames = {
	[0] = { "Novice", "Second Job", "Third Job" },
	[1] = { "Novice", "Swordman", "Third Job" },
	[7] = { "Novice", "Swordman", "Knight" },
}

function JobSkillTab_GetTabName(job)
	local names = SkillTabNames[job]
	if names == nil then
		return nil, nil, nil
	end
	return names[1], names[2], names[3]
end
