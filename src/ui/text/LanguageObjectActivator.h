#pragma once

#include "core/texts/Language.h"
#include "engine/scene/Component.h"

namespace varuk {

struct LanguageObjectGroup {
    static void Describe(Type<LanguageObjectGroup>& type);

    Language language = Language::English;
    std::vector<Handle<Object>> objectsToActivate;
};

/// Shows the objects of the shown language's group, and hides those of the others.
class LanguageObjectActivator : public Component {
public:
    static void Describe(Type<LanguageObjectActivator>& type);

    void SetObjects();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<LanguageObjectGroup> groups;
};

}  // namespace varuk
