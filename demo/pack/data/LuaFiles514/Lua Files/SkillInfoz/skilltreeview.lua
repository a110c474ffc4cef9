-- The skill tree pages of each job: { skill id, name, page slot, tree value, page flag }.
SKILL_TREEVIEW_FOR_JOB = {
	[0] = { { 1, "NV_BASIC", 0, 9, 1 } },
	[1] = { { 2, "SM_SWORD", 0, 0, 0 }, { 5, "SM_BASH", 1, 0, 0 } },
	[7] = { { 56, "KN_PIERCE", 0, 0, 0 } },
}

-- Builds the page of an inherited job: kind 0 is the first page, 1 the second, 2 the third.
function InitSkillTreeView(job, kind)
	local skills = SKILL_TREEVIEW_FOR_JOB[job]
	if skills == nil then
		return
	end
	for _, skill in ipairs(skills) do
		c_AddSkillList(kind, skill[1], skill[2], skill[3], skill[4], skill[5])
	end
end
