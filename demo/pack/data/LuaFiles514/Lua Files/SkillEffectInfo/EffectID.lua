-- Effect ids by name.
EFFECT_ID = {}
