#pragma once

#include <memory>

#include "engine/Audio.h"

namespace vantor {

/// The system's audio device, or null when there is none. Finding that out can take seconds.
std::unique_ptr<AudioOutput> openSpeakers();

}  // namespace vantor
