-- Drawing order of garment layers per direction.
function ReqLayerOrder(job, direction)
	return 0
end
