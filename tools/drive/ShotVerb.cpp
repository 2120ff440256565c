/*
 * Registers the `shot` command, which renders the driver's world offscreen and writes the picture
 * to the path given as its argument.
 */
#include "Offscreen.h"
#include "drive/Driver.h"

namespace varuk {
namespace {

Driver::Answer TakeShot(Driver& driver, Words& words) {
    const std::string path = words.Rest();
    Renderer& renderer = OffscreenRenderer(driver.GetWorld());
    SavePng(renderer.Screenshot(), path);
    renderer.Finish();
    return {Say("file", path)};
}

const bool registered = Driver::Register({"shot", "FILE.png", &TakeShot});

}  // namespace
}  // namespace varuk
