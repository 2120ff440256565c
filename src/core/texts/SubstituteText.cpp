/*
 * Replaces tokens in a text, one pair after another, at the places that AllIndexesOf finds.
 */
#include "core/texts/SubstituteText.h"

#include "engine/content/Type.h"

namespace varuk {

void SubstituteText::Describe(Type<SubstituteText>& type) {
    type.Field("key", &SubstituteText::keyText).Required();
    type.Field("text", &SubstituteText::actualText);
}

std::string Substitutes::AppliedTo(std::string text) const {
    for (const SubstituteText& pair : *this) {
        const std::vector<int> starts = AllIndexesOf(text, pair.keyText);
        // From the back, because a replacement moves all that follows it. In "{a}{a}" the starts
        // are 0 and 3; replacing at 3 first leaves 0 correct.
        for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
            text.replace(*start, pair.keyText.size(), pair.actualText);
        }
    }
    return text;
}

std::vector<int> AllIndexesOf(std::string_view text, std::string_view searched) {
    std::vector<int> starts;
    // An empty search would match without advancing, and the loop would never end.
    if (searched.empty()) return starts;
    for (auto at = text.find(searched); at != text.npos; at = text.find(searched, at + searched.size())) {
        starts.push_back(static_cast<int>(at));
    }
    return starts;
}

}  // namespace varuk
