-- Entry queues and their maps: the demo's one battlefield, by id. Each row: the name the server
-- knows, the shown name, the two team sizes, four values the client keeps, the level condition
-- (2: at least level 1) and its two levels, the rewards for a win, a draw and a loss, the goal and
-- the picture under the interface's battle_field folder.
EntryQueueList = {
	[1] = { "demo_pond", "Pond Skirmish", 5, 5, 0, 0, 0, 0, 2, 10, 0,
		"Ten jellopies", "Five jellopies", "One jellopy",
		"Hold the pond's bank until the bell.", "pond_skirmish.bmp" },
}

function ReadEntryQueueList()
	for id, e in pairs(EntryQueueList) do
		AddEntryQueue(id, e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11],
			e[12], e[13], e[14], e[15], e[16])
	end
end
