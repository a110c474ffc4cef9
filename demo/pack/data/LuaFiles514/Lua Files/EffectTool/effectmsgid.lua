-- Message ids of the effect scripts.
EffectMsgId = {}
