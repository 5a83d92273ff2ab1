// WordInfo: one word of the spelling game, from the shared vocabulary (the bake draws its picture).
#pragma once

#include <string>
#include <utility>
#include <vector>

class WordInfo {
public:
    std::string title;  // the word in capitals
    int index = 0;      // its picture and narration row

    WordInfo(int wordIndex, std::string word) : title(std::move(word)), index(wordIndex) {}

    // The 29 words in the game's list order.
    static std::vector<WordInfo> All();
};
