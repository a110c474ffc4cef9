-- Emotion look-ups.
function GetEmotionName(id)
	if EmotionList[id] == nil then
		return ""
	end
	return EmotionList[id]
end
