-- Skill data by id.
SKILL_INFO_LIST = {}
