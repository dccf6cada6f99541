/*
 * Holds the shared next-level flag, false at launch.
 */
#include "frontend/LevelComplete.h"

bool LevelComplete::Gonextlevel = false;
