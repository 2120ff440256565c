#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// The dot on the patch-notes button, shown until this version's notes have been opened.
class NewUpdatePopupManager : public Component {
public:
    static void Describe(Type<NewUpdatePopupManager>& type);

    /// Tells whether the dot shows.
    bool Initialize();
    void OnClickOpenPatchNotes();
    /// "1.4" for any version 1.4.x: small mends bring no dot.
    static std::string GetJoinedCurrVer();

private:
    static bool HasSeenNotes();
    void ShowDot(bool shown);

    Handle<Object> redIndicator;
    /// What keeps the dot moving, if anything.
    Handle<Component> anim;
};

}  // namespace varuk
