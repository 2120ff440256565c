/*
 * Plays a whole campaign from an empty data folder and prints its report as JSON. Errors during
 * play are gathered instead of ending the command, so the report of a failed run is still printed,
 * with the errors added, and the exit code is 1.
 */
#include <filesystem>
#include <iostream>

#include "Command.h"
#include "app/Application.h"
#include "campaign/Campaign.h"

namespace varuk {
namespace {

class CampaignCommand : public Command {
    void AddFlags(CommandLine& flags, Options& options) override {
        flags.Option("--seed", options.seed, "The seed of all randomness");
        flags.Option("--days", days, "Stop after this many days, or at the top rank");
        flags.Option("--restart-every", restartEvery, "Quit and start again after this many days; 0 never");
    }

    int Run(const Options& given) override {
        Options options = given;
        // The game must begin from nothing, so an existing save is refused; a folder that does not
        // exist yet is accepted.
        if (options.dataDir.empty()) throw Fault("campaign needs an empty --data-dir");
        if (std::filesystem::exists(options.dataDir) && !std::filesystem::is_empty(options.dataDir))
            throw Fault(fmt::format("{} is not empty", options.dataDir));
        // Without a given time the campaign starts at a fixed one, so that runs do not vary with
        // the day they are made on.
        options.now = options.now.value_or(DateTime::FromIso("2026-03-02T08:00:00").value());
        campaign::Campaign campaign(options, Application::LoadContent(options), days, restartEvery);
        const auto errors = Driver::ErrorsDuring([&] { campaign.Play(); });
        Node report = campaign.Report();
        std::vector<Node::Entry> entries(report.Entries().begin(), report.Entries().end());
        if (!errors.empty()) {
            std::vector<Node> list;
            for (const std::string& error : errors) list.push_back(Node::Scalar(Node::Kind::Text, error));
            // Names what the campaign was doing when the play stopped.
            entries.push_back({"failedAt", Node::Scalar(Node::Kind::Text, campaign.Doing())});
            entries.push_back({"errors", Node::List(std::move(list))});
        }
        std::cout << FormatJson(Node::Map(std::move(entries))) << std::endl;
        return errors.empty() ? 0 : 1;
    }

    int days = 40;
    int restartEvery = 3;
};

VARUK_COMMAND(CampaignCommand, "campaign",
              "Play one game from an empty data folder to the top rank through input, and print its pace");

}  // namespace
}  // namespace varuk
