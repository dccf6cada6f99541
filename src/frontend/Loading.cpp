#include "frontend/Loading.h"

std::string Loading::LevelToGo;
