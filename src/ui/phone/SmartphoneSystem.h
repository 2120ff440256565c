#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class SmartphoneUIScript;

/// The phone in the player's hand: taking it out and putting it away, by its key or its HUD button. While it
/// is out the player stands still and has the pointer.
class SmartphoneSystem : public Component {
public:
    static void Describe(Type<SmartphoneSystem>& type);

    static constexpr const char* kScreen = "phone";
    static constexpr const char* kLockSource = "phone";

    bool IsSmartphoneOpen() const;
    void OpenCloseSmartphone();
    /// Refused during the tutorial, as the phone could not be put away there.
    void OpenSmartphone();
    void CloseSmartphone();

    /// From the home screen, as it comes and goes.
    void TakenOut();
    void PutAway();

private:
    void OnFrame() override;
    bool IsAnimating() const;
    Handle<SmartphoneUIScript> Phone() const;
};

}  // namespace varuk
