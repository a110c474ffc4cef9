-- Helpers of the effect scripts.
EffectFunc = {}
