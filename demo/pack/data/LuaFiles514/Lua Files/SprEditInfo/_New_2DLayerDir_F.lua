-- Drawing order of garment layers per direction, new rules.
function ReqNewLayerOrder(job, direction)
	return 0
end
