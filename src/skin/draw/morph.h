// The cross-fade a skinned control or menu item runs between its normal and its active picture: five
// steps of 0.2, one per 20 ms tick. The factor is kept as a whole step count, so it lands on
// exactly 0 and exactly 1 at the ends and the pictures there are the plain ones, never a
// blend a hair away from them.
#pragma once

namespace vemora::skin {

class TspMorph {
  public:
    static constexpr int kIntervalMs = 20;
    static constexpr int kSteps = 5;

    double Factor() const { return double(step_) / kSteps; }
    // Strictly between the two pictures: the blend is shown.
    bool InBetween() const { return step_ > 0 && step_ < kSteps; }
    bool AtActive() const { return step_ == kSteps; }
    // Jumps to one end.
    void Snap(bool active) { step_ = active ? kSteps : 0; }
    // One tick: a step toward the active picture while `hot`, toward the normal one otherwise.
    // A tick that finds the factor already at its end snaps it there and answers false: the
    // timer stops.
    bool Tick(bool hot);

  private:
    int step_ = 0;
};

}  // namespace vemora::skin
