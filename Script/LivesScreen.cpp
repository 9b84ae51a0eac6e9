/*
 * Saves the pending life deadline at pause, resume and quit.
 */
#include "Script/LivesScreen.h"

#include "Script/LifeClock.h"

void LivesScreen::OnApplicationPause(bool) { LifeClock::SaveOnExit(lifeNumber); }

void LivesScreen::OnApplicationQuit() { LifeClock::SaveOnExit(lifeNumber); }
