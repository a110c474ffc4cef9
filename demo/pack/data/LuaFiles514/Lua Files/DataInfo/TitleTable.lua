-- Titles that achievements award.
TitleTable = {
	[1000] = "Novice Adventurer",
	[1001] = "Field Explorer",
}

function GetTitleString(id)
	return TitleTable[id]
end
