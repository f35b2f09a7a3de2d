#pragma once

/// The two warnings of the player's condition. Both outlive scenes, and work on the current one.
namespace Zembra::Korvan {

/// The red edges of low health.
class blood {
public:
    static constexpr const char* overlays[] = {"blood1", "blood2", "blood3", "blood4"};

    static blood& Getinstence();

    /// Starts the overlays, once for each `stopblood` before it.
    void beginblood();
    void stopblood();

private:
    bool begin = false;
};

/// The short advice to a player who is out of breath.
class blockAnddodge {
public:
    static blockAnddodge& Getinstence();

    /// Shows the text for a second, when that is allowed and the last one is more than two seconds old.
    void beginblock(const char* text);
    /// Hides it, and allows the next.
    void stopblock();
    void setflag(bool allowed) { flag = allowed; }
    /// While held, no advice shows, and what shows goes: a rage punch leaves nothing to block or dodge.
    void hold(bool isHeld);

private:
    bool flag = false;
    bool held = false;
    double lasttime = 0;
};

} // namespace Zembra::Korvan
