#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace varuk {

/// Plays at random, as a restless player would and through the input devices alone: taps on what can be
/// tapped and anywhere, keys and buttons of the action map held for a while and several at once, drags, mouse
/// moves and turns of the wheel, a lost focus, typing into a focused field, and by touch up to four fingers
/// at once. Screens are opened and closed at any moment, in the middle of what another press began.
class Fuzzer {
public:
    Fuzzer(std::uint64_t seed, bool isTouch);

    /// Runs that many seconds of random input, frame by frame, and gives the seconds run: fewer when the game
    /// quits.
    float Play(Driver& driver, float seconds);
    /// Lets go of every key, button and finger that is still down, and runs the frame that sees it.
    void LetGo(Driver& driver);
    int Acts() const { return acts; }

private:
    void Act(Driver& driver);
    void TapSomething(Driver& driver);
    void Hold(Driver& driver, const std::string& control, int frames);
    void Touch(Driver& driver);
    void MoveFingers(Driver& driver);
    float Uniform(float low, float high);
    int Between(int low, int high);
    bool Chance(float share);

    std::mt19937_64 random;
    bool isTouch;
    /// Keys and buttons of the action map, and those that open or close a screen.
    std::vector<std::string> buttons;
    std::vector<std::string> screenKeys;
    /// Held buttons, and the frame at which each is let go.
    std::map<std::string, int> held;
    struct Finger {
        Vec2 position;
        Vec2 velocity;
        int liftAt = 0;
    };
    std::map<int, Finger> fingers;
    int frame = 0;
    int nextAct = 0;
    int acts = 0;
};

/// Through the input alone, frees the player from whatever screen, talk, seat or scene holds them, until they
/// walk in a game scene; then pauses the game and goes to the main menu. A `Fault` that tells what holds the
/// player when one of the three cannot be done.
void CheckThePlayerIsFree(Driver& driver, bool isTouch);

}  // namespace varuk
