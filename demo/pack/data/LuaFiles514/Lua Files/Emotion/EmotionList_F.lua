-- Emotion look-ups.
function GetEmotionName(id)
	if EmotionList[id] == nil then
		return ""
	end
	return EmotionList[id]
end
-- A typed word that names an emotion requests it and answers its number; -1 for any other word.
function ReqEmotionByMsgStr(word)
	local id = EmotionMsgStrList[word]
	if id == nil then
		return -1
	end
	c_ReqEmotion(id)
	return id
end
