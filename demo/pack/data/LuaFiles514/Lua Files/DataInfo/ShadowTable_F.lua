-- Shadow look-ups: -1 for a job that keeps the usual shadow.
function ReqshadowFactor(job)
	local factor = ShadowFactorTable[job]
	if factor == nil then
		return -1
	end
	return factor
end
