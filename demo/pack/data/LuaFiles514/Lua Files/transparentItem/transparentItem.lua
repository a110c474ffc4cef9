-- Headgear drawn see-through: item view id, the two alphas it swings between, and the period in
-- milliseconds.
TransparentItemList = {
	{ id = 5001, alphaA = 80, alphaB = 200, period = 2000 },
	{ id = 5002, alphaA = 255, alphaB = 120, period = 1500 },
}
