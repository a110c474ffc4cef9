-- Skill look-ups.
function GetSkillInfo(id)
	return SKILL_INFO_LIST[id]
end
