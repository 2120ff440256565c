#pragma once

#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/Player.h"
#include "support/WorldTest.h"

namespace varuk {

/// The game's own body, standing at the origin of a wide floor and facing +Z.
class RigTest : public WorldTest {
protected:
    static constexpr float kStanding = 0.9f;

    /// Begins again with these scene objects besides, written as a YAML list.
    void Stage(const std::string& objects = "") {
        StartWithRealContent(R"(
- Scene: Test
  objects:
  - {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [80, 1, 80]}}
  - {name: Body, from: rig/body, at: [0, 0.9, 0]}
)" + objects);
        The<Scenes>().LoadNow("Test");
        player = Player::Instance();
        movement = player->controller;
        RunSeconds(1.2f);
    }

    void Hold(const std::string& key) { The<Input>().Push(ControlEvent{"key/" + key, {1, 0}}); }
    void LetGo(const std::string& key) { The<Input>().Push(ControlEvent{"key/" + key, {}}); }
    void Press(const std::string& key, float seconds = 0.05f) { Driver(*world).Press("key/" + key, seconds); }

    struct Range {
        float least = kInfinity;
        float most = -kInfinity;
    };
    /// What the measure gives in each frame of that time.
    Range Watch(float seconds, const std::function<float()>& measure) {
        Range range;
        for (float passed = 0; passed < seconds; passed += kFrame) {
            RunFrames();
            const float value = measure();
            range = {std::min(range.least, value), std::max(range.most, value)};
        }
        return range;
    }

    Handle<Player> player;
    Handle<PlayerMovement> movement;
};

}  // namespace varuk
