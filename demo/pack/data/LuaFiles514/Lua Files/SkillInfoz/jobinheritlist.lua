-- Which jobs' skills each job inherits: GetInheritJob answers how many, JobInheritTable lists them
-- from the first job to the own one, JOB_INHERIT_LIST2 names a job that stands in for another.
JobInheritTable = { [1] = 0, [2] = 1, [3] = 7 }
JOB_INHERIT_LIST2 = { [7] = 7 }
local InheritCounts = { [0] = 1, [1] = 2, [7] = 3 }

function GetInheritJob(job)
	return InheritCounts[job] or -1
end
