-- Job name look-ups. An id without a name answers nil: the client keeps its own default.
function GetJobNameTable()
	return JobNameTable
end

function ReqJobName(id)
	return JobNameTable[id]
end
