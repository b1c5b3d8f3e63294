#pragma once

#include <mutex>
#include <string_view>

#include "dsp.h"

struct cst_voice_struct;

namespace corvane::content {

struct CommentaryScript {
    // The name of the clip list that the lines go into.
    std::string_view list;
    // 0 is talking, 1 is shouting over a wreck.
    float excitement;
    std::vector<const char*> lines;
};

std::vector<CommentaryScript> commentaryScripts();

// The voice of the race broadcast. There can be only one, as the synthesiser's state is global; any thread may use it.
class Commentator {
public:
    Commentator();

    // The line as it comes over the radio.
    Signal say(const char* line, float excitement, Random& random);

private:
    Signal speak(const char* line, float excitement);

    cst_voice_struct* voice_;
    std::mutex speaking_;
};

}  // namespace corvane::content
