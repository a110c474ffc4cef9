-- Radius look-ups: 0 when a character has none.
function GetNpcLocationRadius(job)
	if NpcLocationRadius[job] == nil then
		return 0
	end
	return NpcLocationRadius[job]
end
