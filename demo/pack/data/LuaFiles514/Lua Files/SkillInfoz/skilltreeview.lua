-- The skill tree pages of each job.
SKILL_TREEVIEW_FOR_JOB = {}
