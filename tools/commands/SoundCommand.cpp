/*
 * Looks a sound up by its ID in the loaded content, writes it out as WAV and prints its length in
 * seconds and its loudness in decibels.
 */
#include <fstream>

#include "Command.h"
#include "app/Application.h"
#include "engine/audio/Mastering.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"

namespace varuk {
namespace {

class SoundCommand : public Command {
    void AddFlags(CommandLine& flags, Options&) override {
        flags.Option("name", name, "The ID of a sound");
        flags.Option("file", file, "The WAV file to write");
        flags.Require("name");
        flags.Require("file");
    }

    int Run(const Options& options) override {
        const auto content = Application::LoadContent(options);
        const Sound& sound = content->Get<Sound>(name);
        std::ofstream stream(file, std::ios::binary);
        // Flushing inside the test brings buffered write errors out here; a file that could not be
        // opened fails it too.
        if (!(stream << EncodeWav(sound.Samples()) << std::flush)) throw Fault("cannot write " + file);
        fmt::print("{:.2f} s, {:.1f} dB\n", sound.Length(), Loudness(Widened(sound.Samples())));
        // Problems in the content give 1, even though the file is written.
        return content->GetProblems().IsEmpty() ? 0 : 1;
    }

    std::string name;
    std::string file;
};

VARUK_COMMAND(SoundCommand, "sound", "Write a sound as a WAV file");

}  // namespace
}  // namespace varuk
