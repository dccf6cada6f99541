/*
 * Storage for the hand-off values, which outlive any one scene.
 */
#include "common/LevelHandOff.h"

std::string LevelHandOff::LevelToGo;
bool LevelHandOff::Gonextlevel = false;
