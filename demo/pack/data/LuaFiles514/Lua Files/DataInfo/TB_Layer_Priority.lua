-- Drawing priority of the character layers.
TB_Layer_Priority = {}

-- Headgear that must be drawn in front of the others (by slot kind: 2 bottom, 3 top, 4 middle, then
-- by view id); the rest stay at -1 and keep their slot order.
local priorities = {
	[2] = {},
	[3] = {},
	[4] = {},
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
