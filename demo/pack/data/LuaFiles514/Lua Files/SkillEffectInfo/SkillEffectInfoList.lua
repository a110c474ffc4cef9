-- Effects shown for each skill, by skill id: the cast start's effect, the user's effects with their
-- wave (aimed at the target when OnTarget is set), the target's effects with their wave, and the
-- effects left on the ground.
SkillEffectInfoList = {
	-- Bash (5)
	[5] = { BeginEffect = 16, TargetWave = "effect\\ef_bash.wav", TargetEffects = { 1 } },
	-- Fire Bolt (19)
	[19] = { BeginEffect = 54, Wave = "effect\\ef_firebolt.wav", Effects = { 49 }, OnTarget = true,
		TargetEffects = { 49, 17 } },
	-- Heal (28)
	[28] = { BeginEffect = 16, Wave = "_heal_effect.wav", TargetEffects = { 312 }, GroundEffects = { 312 } },
}
