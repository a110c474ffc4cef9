-- Which job's skills each job inherits.
JobInheritTable = {}
