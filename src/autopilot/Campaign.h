#pragma once
// Plays levels 1 to the last one in order through the real front end, as a player would:
// menu, garage (spending coins with GarageShopper), level selection, loading, the level (with
// the Autopilot), the result screen and its next button. A lost level, a level past the time
// limit or a front end that stops answering ends the campaign.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/CampaignLevel.h"
#include "autopilot/GarageShopper.h"

namespace gh {

struct CampaignSettings {
    int lastLevel = 25;
    double levelLimitSeconds = 300.0;  // game time a level may take
    double stallLimitSeconds = 120.0;  // frame time between two levels
    double pressSeconds = 0.25;        // a player's pace between presses
};

class Campaign {
public:
    // Lines go to `out`: one a level, then their game times and the slowest, then the count won.
    Campaign(Engine& engine, CampaignSettings settings, std::FILE* out);
    void beforeFrame();
    bool finished() const { return finished_; }
    // 0 when every level was won, 1 otherwise.
    int exitCode() const;
    const std::vector<CampaignLevel>& levels() const { return levels_; }

private:
    void inLevel();
    void inFrontEnd(const std::string& scene);
    void levelOver(bool won, const std::string& why);
    void report(const CampaignLevel& l);
    // Each level's game time on one line, then the slowest.
    void printTimes();
    void stop(const std::string& why);
    bool pressFrontEnd(const std::string& scene);
    bool playNextLevel();

    Engine& engine_;
    CampaignSettings settings_;
    std::FILE* out_;
    Autopilot pilot_;
    GarageShopper shopper_;
    std::vector<CampaignLevel> levels_;
    CampaignLevel current_;
    bool playing_ = false;   // in a level, no result yet
    bool pendingReport_ = false;  // won, waiting for the result screen to pay in
    double levelStart_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
    double sincePress_ = 0;
    double sinceProgress_ = 0;
    bool finished_ = false;
};

}  // namespace gh
