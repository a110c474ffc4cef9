-- Actor states of the skill effects.
ACTOR_STATE = {}
