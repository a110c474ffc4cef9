#pragma once
// What the whisper and broadcast handlers do alike to a text before it shows: the forbidden words
// filtered out and the link markup converted as the chat window shows it.
#include <string>

// The text with its forbidden words replaced; unchanged without the filter.
void FilterChatWords(std::string& text);
// Item links as the chat window shows them; without the window the markup stays.
std::string ConvertChatTags(const std::string& text);
