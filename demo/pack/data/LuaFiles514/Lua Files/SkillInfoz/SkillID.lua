-- Skill names by id.
SKID = {}
