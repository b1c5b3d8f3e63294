#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "race/state/phrases.h"

namespace corvane {

class Random;

// The recorded lines for each phrase. A phrase without any is passed over.
struct CommentaryLines {
    std::map<Phrase, std::vector<const AudioClip*>> clips;

    static CommentaryLines load(Audio& audio);
};

// The commentator answers a phrase with one of its lines, then keeps quiet for a while so that lines do not pile up.
class CommentaryManager {
public:
    // A muted commentator is one without lines.
    CommentaryManager(Audio& audio, CommentaryLines lines, Random& random);

    void commentate(Phrase phrase);
    // Once a frame.
    void update();
    void stop() { audioSource_.stop(); }

    // The frames until the next line may start.
    int cooldown() const { return cooldown_; }

private:
    AudioSource audioSource_;
    CommentaryLines lines_;
    Random& random_;
    int cooldown_ = 0;
};

}  // namespace corvane
