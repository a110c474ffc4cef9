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
-- The emotion list window's order: the demo's two emotions, "!" and "?", by window index.
EmotionOrderList = { [0] = 0, [1] = 1 }
EmotionOrderMsg = { [0] = "/!", [1] = "/?" }
function GetEmotionOrderListSize()
	return 2
end
function GetEmotionActionByWndIdx(index)
	local id = EmotionOrderList[index]
	if id == nil then
		return -1
	end
	return GetEmotionAction(id)
end
function GetEmotionMsg(index)
	return EmotionOrderMsg[index] or ""
end
function ReqEmotionByIndex(index)
	local id = EmotionOrderList[index]
	if id ~= nil then
		c_ReqEmotion(id)
	end
end
