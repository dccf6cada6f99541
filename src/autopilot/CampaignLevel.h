#pragma once
// One level as the campaign played it.
#include <string>

namespace gh {

struct CampaignLevel {
    int level = 0;
    bool won = false;
    std::string why;        // a loss: "failed", "over the time limit", "no scene Theme4"...
    double gameSeconds = 0; // from the level's first frame to its result, scaled time
    double wallSeconds = 0;
    int kills = 0;
    int coinsEarned = 0;
    int balance = 0;        // "totalcoins" once the result screen has paid in
    int truck = 0;
};

}  // namespace gh
