-- Drawing order of garment layers per direction, new rules.
function ReqNewLayerOrder(job, direction)
	return 0
end

-- Whether a garment is drawn over the body, and the layer it is drawn on.
function _New_DrawOnTop(robe, sex, job, action, direction)
	return direction >= 3 and direction <= 5, 0
end
