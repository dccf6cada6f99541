/*
 * Holds the one shared pointer to the truck in play.
 */
#include "common/TruckStatus.h"

TruckStatus* TruckStatus::instance = nullptr;
