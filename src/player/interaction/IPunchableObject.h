#pragma once

namespace varuk {

/// For a component whose object the player's fist can meet: a busker, a thief, a rat, a customer running off.
class IPunchableObject {
public:
    /// Tells whether the punch landed; a one-hit punch is the hand-wash buff's.
    virtual bool Punched(bool is1HitPunch) = 0;

protected:
    virtual ~IPunchableObject() = default;
};

}  // namespace varuk
