-- Synthesis box recipes.
SynthesisBox = {}
