/*
 * Builds a new list from the shared vocabulary table, copying each word's index and title.
 */
#include "Words/WordInfo.h"

#include "vocabulary/words.h"

std::vector<WordInfo> WordInfo::All() {
    std::vector<WordInfo> words;
    for (const vocabulary::Word& word : vocabulary::kWords)
        words.emplace_back(word.index, std::string(word.title));
    return words;
}
