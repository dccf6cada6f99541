#pragma once
// While the sound device opens, ALSA's own messages (a machine without a sound card gets eight of
// them) go to the game's log instead of the terminal; the game says in one line what it does about
// it. Where there is no ALSA (the browser) it does nothing.
namespace gh {

class Log;

class AlsaMessagesToLog {
public:
    explicit AlsaMessagesToLog(Log& log);
    ~AlsaMessagesToLog();
    AlsaMessagesToLog(const AlsaMessagesToLog&) = delete;
    AlsaMessagesToLog& operator=(const AlsaMessagesToLog&) = delete;
};

}  // namespace gh
