-- Status icon descriptions.
StateIconList = {}
