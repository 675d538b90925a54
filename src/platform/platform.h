#pragma once

// What game code builds on: objects and components, time, tweens, collisions, pictures and the
// screen, widgets, sound and the save. Services and settings have headers of their own.

#include <fmt/core.h>

#include "platform/audio/sound_source.h"
#include "platform/content/binder.h"
#include "platform/content/template.h"
#include "platform/engine/animation.h"
#include "platform/engine/application.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/engine/object.h"
#include "platform/engine/pool.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/line.h"
#include "platform/render/particles.h"
#include "platform/store/pref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
