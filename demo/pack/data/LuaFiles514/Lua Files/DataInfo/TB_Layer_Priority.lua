-- Drawing priority of the character layers.
TB_Layer_Priority = {}

-- The stacking of the headgear over the head (by slot kind: 2 bottom, 3 top, 4 middle, then by view
-- id: 1 the ribbon, 2 the glass crown, 3 the feather cap): a higher priority lies in front. The map
-- draws a headgear only when it has a priority; the rest stay at -1 and keep their slot order in
-- the character previews.
local priorities = {
	[2] = {[1] = 0, [2] = 0, [3] = 0},
	[3] = {[1] = 2, [2] = 2, [3] = 2},
	[4] = {[1] = 1, [2] = 1, [3] = 1},
}

-- Garments worn as a headgear layer instead of behind the body.
local helmRobes = {}

function TB_Layer_Priority.GetLayerPriority(direction, slot, id)
	local bySlot = priorities[slot]
	if bySlot ~= nil and bySlot[id] ~= nil then
		return bySlot[id]
	end
	return -1
end

function TB_Layer_Priority.IsHelmRobe(id)
	return helmRobes[id] == true
end
