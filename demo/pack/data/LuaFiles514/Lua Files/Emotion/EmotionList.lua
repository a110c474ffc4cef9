-- Emotion numbers and their names.
EmotionList = {}
-- The chat words of the emotions: a word typed as the first word of a line requests the emotion.
EmotionMsgStrList = {
	["/!"] = 0,
	["/?"] = 1,
	["/\177\226\187\221"] = 2,
	["/\199\207\198\174"] = 3,
	["/\182\161"] = 4,
	["/\190\198\199\207"] = 5,
	["/\194\165\193\245"] = 6,
	["/\200\173"] = 7,
	["/\181\183"] = 8,
	["/..."] = 9,
}
