-- Titles that achievements award.
TitleTable = {}
