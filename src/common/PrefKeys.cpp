#include "common/PrefKeys.h"

std::string PrefKeys::CarStatus(int truck) { return "CarStatus" + std::to_string(truck); }

std::string PrefKeys::CarupgareStatus(int truck) { return "CarupgareStatus" + std::to_string(truck); }
