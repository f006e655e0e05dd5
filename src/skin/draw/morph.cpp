/*
 * Moves the step count one step per tick toward the end that hot selects, answering whether it
 * moved.
 */
#include "skin/draw/morph.h"

namespace vemora::skin {

bool TspMorph::Tick(bool hot) {
    if (hot && step_ < kSteps) {
        ++step_;
        return true;
    }
    if (!hot && step_ > 0) {
        --step_;
        return true;
    }
    Snap(hot);
    return false;
}

}  // namespace vemora::skin
