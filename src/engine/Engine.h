#pragma once

// The vocabulary that nearly every component's source needs.
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
