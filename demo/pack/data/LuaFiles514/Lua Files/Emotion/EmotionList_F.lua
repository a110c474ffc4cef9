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
-- The action of an emotion in "이팩트\emotion.act": the demo's holds "!" (0) and "?" (1); any other
-- emotion answers -1 and shows the first.
function GetEmotionAction(id)
	if id == 0 or id == 1 then
		return id
	end
	return -1
end
