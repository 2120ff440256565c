/*
 * Keeps the figures of a campaign run and turns them into a tree of nodes for output. Record
 * closes a day: it dates newly claimed quests, adds the day's takings to the totals and stores one
 * row. Report then packs the rows, the totals and the days of the milestones into one map, without
 * changing any of them.
 */
#include <iostream>

#include "Memory.h"
#include "business/rank/BusinessTierSystem.h"
#include "campaign/Campaign.h"
#include "campaign/Plan.h"
#include "progression/level/LevelXPManager.h"

namespace varuk::campaign {

namespace {

Node Number(double value, int decimals = 0) {
    return Node::Scalar(Node::Kind::Number, fmt::format("{:.{}f}", value, decimals));
}

}  // namespace

Node Campaign::Report() const {
    std::vector<Node::Entry> ranks, hires;
    for (const auto& [rank, day] : rankDays) ranks.push_back({fmt::format("{}", rank), Number(day)});
    for (const auto& [id, day] : hireDays) hires.push_back({id, Number(day)});
    std::vector<Node> days;
    for (const Node& day : dayFigures) days.push_back(day);
    std::vector<Node::Entry> bought;
    for (const auto& [what, day] : boughtDays) bought.push_back({what, Number(day)});
    std::vector<Node::Entry> story, bosses;
    for (const auto& [id, day] : storyDays) story.push_back({id, Number(day)});
    for (const auto& [name, day] : bossDays) bosses.push_back({name, Number(day)});
    std::vector<Node> tables;
    for (const int day : tablesPlaced) tables.push_back(Number(day));
    return Node::Map({
        {"days", Number(static_cast<double>(dayFigures.size()))},
        {"topRankReached", Node::Scalar(Node::Kind::Bool, IsDone() ? "true" : "false")},
        {"rankDays", Node::Map(std::move(ranks))},
        {"hireDays", Node::Map(std::move(hires))},
        {"boughtDays", Node::Map(std::move(bought))},
        {"tablesPlacedOnDays", Node::List(std::move(tables))},
        {"storyDays", Node::Map(std::move(story))},
        {"bossDays", Node::Map(std::move(bosses))},
        {"chapterEndDay", Number(chapterDone)},
        {"defeats", Number(defeats)},
        {"restarts", Number(restarts)},
        {"totalKp", Number(dayFigures.empty() ? 0 : finalKp, 2)},
        {"earnedKp", Number(earned, 2)},
        {"served", Number(served)},
        {"cratesLeftLying", Number(leftLying)},
        {"byDay", Node::List(std::move(days))},
    });
}

// Needs dayEarned and dayServed as EndTheDay leaves them, and must run once a day: a second call
// would add the same takings to the totals again.
void Campaign::Record(int day) {
    // Quests that a night finished, or that finished along the way.
    for (const Quest& quest : kChapterOne)
        if (Claimed(quest.id) && !storyDays.contains(quest.id)) storyDays[quest.id] = day;
    // A quest keeps the first day on which it was found claimed; later days leave the entry alone.
    for (const Errand& errand : kOldTown)
        if (Claimed(errand.quest) && !storyDays.contains(errand.quest)) storyDays[errand.quest] = day;
    const WorldCensus census = World::Current().TakeCensus();
    earned += dayEarned;
    served += dayServed;
    finalKp = Kp();
    dayFigures.push_back(Node::Map({
        {"day", Number(day)},
        {"kp", Number(Kp(), 2)},
        {"earned", Number(dayEarned, 2)},
        {"served", Number(dayServed)},
        {"rank", Number(Rank().CurrRank())},
        {"rankXp", Number(Rank().CurrXp())},
        {"challenges", Node::Scalar(Node::Kind::Text, Challenges())},
        {"level", Number(LevelXPManager::Existing()->Level())},
        {"objects", Number(static_cast<double>(census.objects))},
        {"components", Number(static_cast<double>(census.components))},
        {"listeners", Number(static_cast<double>(census.listeners))},
        {"deferred", Number(static_cast<double>(census.deferred))},
        {"memoryMb", Number(StatusMb("VmRSS"), 1)},
    }));
    // The row is written and flushed at once, so the days so far can be read even if the run
    // breaks off.
    std::cerr << FormatJson(dayFigures.back()) << std::endl;
}

// Gives the progress towards the next rank as pairs such as 3/10 1/2, with the first number
// rounded to a whole one. The text is empty when there is no next rank.
std::string Campaign::Challenges() {
    const BusinessTierContainer* next = Rank().GetNextTierProgression();
    if (!next) return "";
    std::string text;
    for (const BusinessTierChallengeContainer& challenge : next->challenges)
        text += fmt::format("{}{:.0f}/{}", text.empty() ? "" : " ", challenge.currProgress,
                            challenge.maxProgress);
    return text;
}

}  // namespace varuk::campaign
