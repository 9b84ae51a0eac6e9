#pragma once

#include "Engine/Platform/PausedOverlayTexts.h"

// The paused overlay's words and font in the language the game has chosen in this run; English
// before it has chosen one. The engine asks for them each time the overlay shows.
zk::PausedOverlayTexts PausedOverlayWords();
