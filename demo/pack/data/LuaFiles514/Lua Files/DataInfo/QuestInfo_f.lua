-- The quest functions the client calls: the texts of an ongoing quest and the recommended list,
-- read from the quest lists of System\ (OngoingQuestInfoList and RecommendedQuestInfoList).
QuestInfoList = QuestInfoList or {}
RecommendedQuestInfoList = RecommendedQuestInfoList or {}

function GetOngoingQuestInfoByID(id)
	local quest = QuestInfoList[id]
	if quest == nil then
		return true, "", "", "", "", "", "", "", 0, 0
	end
	local npc = quest.NpcSpr or ""
	local pos = quest.NpcPosXY or { 0, 0 }
	return quest.IsSimpleView ~= false, quest.Title or "", quest.IconName or "", quest.Summary or "", npc,
		quest.NpcNavi or "", quest.Description1 or "", quest.Description2 or "", pos[1], pos[2]
end

function GetOngoingDescription(id)
	local quest = QuestInfoList[id]
	if quest == nil or quest.Description == nil then return end
	for _, text in ipairs(quest.Description) do
		AddOngoingDescription(id, text)
	end
end

function GetOngoingRewardInfo(id)
	local quest = QuestInfoList[id]
	if quest == nil or quest.RewardItemList == nil then return end
	for _, reward in ipairs(quest.RewardItemList) do
		AddOngoingRewardInfo(id, reward.ItemID, reward.ItemNum)
	end
end

function RecommendedQuestInfoLoad()
	for id, quest in pairs(RecommendedQuestInfoList) do
		local pos = quest.NpcPosXY or { 0, 0 }
		InsertRecommededQuestInfo(id, quest.Title or "", quest.IconName or "", quest.Summary or "", quest.Image or "",
			quest.NpcSpr or "", quest.NpcNavi or "", pos[1], pos[2])
		for list = 0, 2 do
			local texts = quest["Text" .. list]
			if texts ~= nil then
				for _, text in ipairs(texts) do
					AddRecommendedQuestInfo(id, list, text)
				end
			end
		end
	end
end

function RecommendedQuestActiveLoad()
	if RecommendedActiveList == nil then return end
	for _, id in ipairs(RecommendedActiveList) do
		SetRecommendedQuestActive(id)
	end
end
