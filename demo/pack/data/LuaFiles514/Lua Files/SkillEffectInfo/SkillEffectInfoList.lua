-- Effects shown for each skill.
SkillEffectInfoList = {}
