-- Skill effect look-ups.
function GetSkillEffectInfo(id)
	return SkillEffectInfoList[id]
end
