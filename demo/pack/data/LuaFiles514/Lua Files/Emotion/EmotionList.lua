-- Emotion numbers and their names.
EmotionList = {}
