-- Skill descriptions by id.
SKILL_DESCRIPT = {}
