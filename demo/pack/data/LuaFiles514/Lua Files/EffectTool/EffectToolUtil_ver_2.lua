-- Effect tool utilities.
EffectToolUtil = {}
