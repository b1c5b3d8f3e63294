#pragma once

#include <array>
#include <span>

namespace corvane {

// What the race asks the commentator to say.
enum class Phrase {
    Start,
    GreenFlag,
    RestartFront,
    RestartMiddle,
    RestartBack,
    LastLap,
    LastLapLeader,
    Caution,
    Crash,
    BigCrash,
    Wallhit,
    NewLeader,
    // The commentator takes these too, though no race raises them.
    LaneChange,
    AtTheBack,
    BumpDraft,
    DraftTrain,
    NewSeason,
    NoDraft,
    Stuck,
};

// The phrases raised since the commentator last cleared them, oldest first. A full queue drops the newest.
class PhraseQueue {
public:
    void commentate(Phrase phrase) {
        if (count_ < phrases_.size()) phrases_[count_++] = phrase;
    }
    std::span<const Phrase> raised() const { return {phrases_.data(), count_}; }
    void clear() { count_ = 0; }

private:
    std::array<Phrase, 8> phrases_{};
    std::size_t count_ = 0;
};

}  // namespace corvane
